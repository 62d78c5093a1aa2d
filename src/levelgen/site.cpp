/*
 * Answers what placement code asks about the surroundings of a block, and makes things by chains
 * of chances. The tests look at the level as it is at the moment of the call, so what was placed
 * earlier in a pass changes later answers.
 */
#include "levelgen/site.h"

#include "core/common.h"
#include "creatures/enemy.h"
#include "creatures/shop/shop_rules.h"
#include "levelgen/grid.h"
#include "world/doors.h"
#include "world/traps/spikes.h"

namespace umberlok {

// Order matters, as a link is tried only when those before it failed: with odds of 60 and 80 the
// second comes up about once in 81. Null means that nothing was made.
Instance* spawnByChance(double x, double y, std::initializer_list<Chance> chain) {
    for (const Chance& chance : chain) {
        if (oneIn(chance.odds)) return &spawn(*chance.kind, x, y + chance.drop);
    }
    return nullptr;
}

bool Site::isInsideWalls() const {
    return x <= RIGHT_WALL_X && y <= room().height;
}

bool Site::isFloor() const {
    return y > 0 && !has(0, -1);
}

bool Site::hasFreeCellsAbove(int rows) const {
    return !findIn<oSolid>(x, y - rows * CELL, x + CELL - 1, y - 1);
}

bool Site::hasHangingSpace() const {
    return y < room().height - 64 && !has(0, 1) && !has(0, 2) && !has<oWater>(0, 1) && !has<oWater>(0, 2);
}

bool Site::isUnoccupied() const {
    return !findAt<oEnemy>(x + 8, y - 8) && !findAt<oSpikes>(x + 8, y - 1);
}

bool Site::isInShop() const {
    return umberlok::isInShop(x, y);
}

bool Site::isInStartColumn() const {
    return scrGetRoomX(x) == global.startRoomX;
}

// Uses the cell above the block, where things are put. A block in the top row of the room below
// thus counts as this room's floor.
bool Site::isInStartRow() const {
    return scrGetRoomY(y - CELL) == global.startRoomY;
}

// True on both sides of a border: with rooms of 160 pixels, x = 144 compares 128 with 160, and x =
// 160 compares 144 with 176.
bool Site::isAtRoomBoundary() const {
    return scrGetRoomX(x - CELL) != scrGetRoomX(x + CELL);
}

double Site::entranceDistance() const {
    // Without an entrance the distance is FAR_AWAY, so that tests for being too near it do not
    // hold sites back.
    const auto* entrance = firstExactly<oEntrance>();
    return entrance ? pointDistance(x, y, entrance->x, entrance->y) : FAR_AWAY;
}

}  // namespace umberlok
