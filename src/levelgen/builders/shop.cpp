/*
 * Picks the template for a shop and turns its symbols into walls, wares and people. chooseShop
 * draws the style once and keeps it in the plot, and buildShopCell takes a style and lets it
 * decide the keeper, the sign, the lamp's colour and the wares. The wall, floor and glass helpers
 * mark their blocks as shopWall. The level's damsel flag links the two ways of getting a damsel,
 * so that the parlour is only drawn while the level has none.
 */
#include "levelgen/templates/shop.h"

#include "core/common.h"
#include "core/game.h"
#include "creatures/damsel.h"
#include "creatures/shop/shopkeeper.h"
#include "levelgen/builders/builder.h"
#include "levelgen/stock.h"
#include "pictures/terrain.h"
#include "world/items/dice.h"
#include "world/items/equipment.h"
#include "world/terrain/blocks.h"
#include "world/terrain/scenery.h"

namespace umberlok {
namespace {

// In the order of ShopStyle.
constexpr std::array SIGNS{sSignGeneral, sSignBomb, sSignWeapon, sSignRare, sSignClothing, sSignCraps, sSignKissing};

// Leaves an occupied cell as it is, while buildFloor puts its block down without asking. With
// looseShopWalls each block is a fresh draw from the area.
void buildWall(Cell cell, const Builder& area) {
    if (cell.isFree()) cell.putSolid(area.looseShopWalls ? area.chooseBlock() : *area.rock).shopWall = true;
}

void buildFloor(Cell cell, const Builder& area) {
    oSolid& floor = cell.putSolid(area.shopFloor ? kindOf<oBrickSmooth>() : *area.rock);
    if (area.shopFloor) floor.picture = area.shopFloor;
    floor.shopWall = true;
}

void buildGlass(Cell cell) {
    oSolid& glass = cell.put<oSolid>();
    glass.picture = sIceBlock;
    glass.placeAt(cell.x, cell.y);  // it had no size until now
    glass.shopWall = true;
}

void hangWantedPoster(Cell cell) {
    if (!shopsAreHostile()) return;
    // The three faces lie side by side, 32 pixels apart, so face 2 starts at x 64. The damsel is
    // tested first and wins if both flags are set.
    const int face = global.isDamsel ? 1 : global.isTunnelMan ? 2 : 0;
    tiles().add(bgWanted, Rect{0, 0, 31, 31}.moved(32 * face, 0), cell.x, cell.y, POSTER_LAYER);
}

void offerDamsel(Cell cell) {
    auto& damsel = cell.putCentred<oDamsel>();
    damsel.forSale = true;
    damsel.status = oDamsel::SLAVE;
}

}  // namespace

const Pattern& chooseShop(Plot& plot) {
    // The parlour comes last, so that a level that has its damsel already can leave it out.
    const ShopStyle last = theGame()->damsel ? ShopStyle::Craps : ShopStyle::Kissing;
    plot.shopType = static_cast<ShopStyle>(rand(0, static_cast<int>(last)));
    // Claimed as soon as the style is drawn, not when the damsel is built, so that no later draw
    // on this level can add a second one.
    if (plot.shopType == ShopStyle::Kissing) theGame()->damsel = true;

    const Sheet& shops = plot.code == ROOM_SHOP_RIGHT ? SHOPS_OPEN_RIGHT : SHOPS_OPEN_LEFT;
    // Craps and the parlour have layouts of their own. The other styles share template 1 and
    // differ only by what buildShopCell puts in it.
    return shops[plot.shopType == ShopStyle::Craps ? 2 : plot.shopType == ShopStyle::Kissing ? 3 : 1];
}

void buildShopCell(char symbol, Cell cell, ShopStyle shopType, const Builder& area) {
    switch (symbol) {
        case '.': buildWall(cell, area); break;
        case 'b': buildFloor(cell, area); break;
        case '+': buildGlass(cell); break;
        case 'l': shopType == ShopStyle::Kissing ? cell.put<oLampRed>() : cell.put<oLamp>(); break;
        case 'K': cell.put<oShopkeeper>().style = shopType; break;
        case 'k': cell.put<oSign>().picture = SIGNS.at(static_cast<std::size_t>(shopType)); break;
        case 'i': scrShopItemsGen(cell.x, cell.y, shopType); break;
        case 'W': hangWantedPoster(cell); break;
        case 'Q': tiles().add(bgDiceSign, cell.x, cell.y, POSTER_LAYER); break;
        case 'q': scrGenerateItem(cell.x + 8, cell.y + 8, ItemTable::DicePrize).inDiceHouse = true; break;
        case 'd': cell.putCentred<oDice>(); break;
        case 'D': offerDamsel(cell); break;
        case 'A': cell.putCentred<oAnkh>(); break;
        default: break;
    }
}

}  // namespace umberlok
