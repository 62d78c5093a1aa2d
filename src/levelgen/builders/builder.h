#pragma once

#include "core/global.h"
#include "core/physics/solid.h"
#include "core/routines.h"
#include "creatures/shop/shop_rules.h"
#include "levelgen/layers.h"
#include "levelgen/templates/sheet.h"

namespace umberlok {

// The room that is being built.
struct Plot {
    int column = 0;
    int row = 0;
    RoomCode code = ROOM_SIDE;
    bool isStart = false;
    bool isEnd = false;
    bool underDrop = false;                   // the room above opens into this one
    ShopStyle shopType = ShopStyle::General;  // settled as a shop's template is chosen

    bool isShop() const { return code == ROOM_SHOP_RIGHT || code == ROOM_SHOP_LEFT; }
};

// The place of one symbol of a template.
struct Cell {
    double x = 0;
    double y = 0;

    Cell moved(int columns, int rows) const;
    bool isFree() const { return !solidAt(x, y); }

    template <class T>
    T& put(double dx = 0, double dy = 0) const {
        return spawn<T>(x + dx, y + dy);
    }
    template <class T>
    T& putCentred() const {
        return put<T>(8, 8);
    }
    // On the floor, on the line between this cell and the next.
    template <class T>
    T& putAsIdol() const {
        return put<T>(16, 12);
    }
    oSolid& putSolid(const KindInfo& kind) const { return static_cast<oSolid&>(spawn(kind, x, y)); }
};

// What sets one area's rooms apart. buildRoomAt() chooses a template, writes chunks over its markers, and then builds
// each symbol, row by row.
struct Builder {
    const Pattern& (*chooseTemplate)(Plot& plot) = nullptr;
    const Pattern* (*chooseChunk)(char symbol) = nullptr;  // null for a symbol that is no marker
    void (*build)(char symbol, Cell cell) = nullptr;       // all but the symbols that every area shares

    const KindInfo& (*chooseBlock)() = nullptr;       // for '1' and '2'
    const KindInfo& (*chooseMaybeBlock)() = nullptr;  // for '2', where it differs
    const KindInfo* rock = nullptr;                   // under doors, and in the walls of shops
    bool looseShopWalls = false;                      // they are made as '1' is
    Picture shopFloor;                                // none: it is rock too
};

extern const Builder CAVE_BUILDER;
extern const Builder LUSH_BUILDER;
extern const Builder MARKET_BUILDER;
extern const Builder ICE_BUILDER;
extern const Builder YETI_BUILDER;
extern const Builder TEMPLE_BUILDER;
extern const Builder FINAL_BUILDER;

// A block of one kind 1 time in `odds`, and otherwise of another.
template <class Rare, int odds, class Usual>
const KindInfo& oneInElse() {
    return oneIn(odds) ? kindOf<Rare>() : kindOf<Usual>();
}

// Tells whether this side room is the level's one altar room.
bool claimAltarRoom(int odds);

// Draws one of so many ordinary side rooms, or the number after them for the level's one idol room.
int drawSideRoom(int ordinary);

void growTree(Cell root);

// Draws the kind of the shop and gives its template.
const Pattern& chooseShop(Plot& plot);

// Shops have one legend in all areas.
void buildShopCell(char symbol, Cell cell, ShopStyle shopType, const Builder& area);

}  // namespace umberlok
