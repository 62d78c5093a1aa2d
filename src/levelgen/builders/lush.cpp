/*
 * Supplies two Builders, for the ordinary lush level and for the black market, which differ only
 * in how a template is chosen. Both share the choice of start and end rooms, the chunks and the
 * symbols. The market also shares out its kinds of goods through flags in the game object, so that
 * stalls do not repeat while a kind is left. Trees are grown upwards cell by cell, as far as
 * chance and free room allow.
 */
#include "levelgen/templates/lush.h"

#include "core/common.h"
#include "core/game.h"
#include "creatures/lush/mega_mouth.h"
#include "levelgen/builders/builder.h"
#include "levelgen/templates/cave.h"
#include "levelgen/templates/market.h"
#include "levelgen/templates/shop.h"
#include "pictures/terrain.h"
#include "world/items/breakables.h"
#include "world/items/idol.h"
#include "world/terrain/blocks.h"
#include "world/terrain/bones.h"
#include "world/terrain/climbing.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"
#include "world/terrain/trees.h"
#include "world/traps/footing.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

const Pattern& chooseStart(const Plot& plot) {
    return plot.code == ROOM_DROP ? LUSH_STARTS.pick(3, 4) : LUSH_STARTS.pick(1, 2);
}

const Pattern& chooseEnd(const Plot& plot) {
    // Here the first two templates are those under a drop, whereas in chooseStart() the last two
    // are those that lead down.
    return plot.underDrop ? LUSH_ENDS.pick(1, 2) : LUSH_ENDS.pick(3, 4);
}

const Pattern& chooseSideRoom() {
    if (claimAltarRoom(12)) return ALTAR_ROOM.pick();
    const int number = drawSideRoom(8);
    if (number > 8) return global.cemetary ? CRYSTAL_SKULL_ROOM.pick() : LUSH_IDOL_ROOM.pick();
    // Draws 1 to 5 stand for themselves and 6 to 8 for templates 5 to 7, so 5 is reached by two
    // draws.
    return LUSH_SIDES[number > 5 ? number - 1 : number];  // the clearing comes twice as often
}

const Pattern& chooseCorridor() {
    const int number = rand(1, 10);
    // Templates 6 and 11 share one chance in 10.
    return LUSH_CORRIDORS[number == 6 && oneIn(2) ? 11 : number];
}

const Pattern& scrRoomGen2(Plot& plot) {
    if (plot.isStart) return chooseStart(plot);
    // On a level with a lake the end room is fixed, whatever opens into it from above.
    if (plot.isEnd) return global.lake ? LAKE_END_ROOM.pick() : chooseEnd(plot);
    if (plot.isShop()) return chooseShop(plot);
    switch (plot.code) {
        // A third of the side rooms are built as corridors, and these do not try for the altar or
        // the idol.
        case ROOM_SIDE: return oneIn(3) ? chooseCorridor() : chooseSideRoom();
        case ROOM_CORRIDOR: return chooseCorridor();
        case ROOM_LANDING: return LUSH_LANDINGS.pick();
        case ROOM_SPECIAL_FIRST: return LAKE_BOTTOMS.pick();
        case ROOM_SPECIAL_MIDDLE: return LAKE_SURFACES.pick(1, plot.underDrop ? 5 : 8);
        case ROOM_SPECIAL_LAST: return GIANT_FISH_ROOM.pick();
        default: return LUSH_DROPS.pick(1, plot.underDrop ? 5 : 6);
    }
}

// Each stall of the market takes the next kind of goods that no other sells yet.
ShopStyle claimStall() {
    oGame& game = *theGame();
    const std::array taken{&game.genSupplyShop, &game.genBombShop, &game.genWeaponShop, &game.genRareShop,
                           &game.genClothingShop};  // in the order of ShopStyle
    // Starts at a random kind and goes round. From 3 the order is 3, 4, 0, 1, 2, so a free kind is
    // found if there is one.
    const std::size_t start = rand(0, 4);
    for (std::size_t tried = 0; tried < taken.size(); ++tried) {
        const std::size_t style = (start + tried) % taken.size();
        if (*taken[style]) continue;
        *taken[style] = true;
        // The index becomes the style, so the list above must keep the order of ShopStyle.
        return static_cast<ShopStyle>(style);
    }
    // Reached when all five kinds are taken.
    return ShopStyle::General;
}

const Pattern& scrRoomGenMarket(Plot& plot) {
    if (plot.isStart) return chooseStart(plot);
    if (plot.isEnd) return chooseEnd(plot);
    // The market sets shopType itself and does not go through chooseShop(). buildShopCell() needs
    // it for the goods.
    switch (plot.code) {
        case ROOM_CORRIDOR: return MARKET_CORRIDORS.pick();
        case ROOM_LANDING: return LUSH_LANDINGS.pick();
        case ROOM_SHOP_RIGHT:
            // The shop in column 3 sells the Ankh and claims no kind, which leaves all five to the
            // other stalls.
            plot.shopType = plot.column == 3 ? ShopStyle::Ankh : claimStall();
            return plot.column == 3 ? ANKH_SHOP.pick() : MARKET_STALL.pick();
        case ROOM_SHOP_LEFT: plot.shopType = ShopStyle::Craps; return SHOPS_OPEN_LEFT[2];
        default: return MARKET_DROPS.pick(1, plot.underDrop ? 5 : 6);
    }
}

const Pattern& chooseAirChunk() {
    const int number = rand(1, 4);
    // In the market template 5 takes the place of 4, with the same 1 chance in 4.
    return LUSH_AIR_CHUNKS[number == 4 && global.blackMarket ? 5 : number];
}

const Pattern* chooseChunk(char symbol) {
    switch (symbol) {
        case '8': return &LUSH_DOOR_CHUNK.pick();
        case '5': return oneIn(8) ? &TREE_CHUNKS.pick() : &LUSH_LEDGE_CHUNKS.pick();
        case '6': return &chooseAirChunk();
        case 'V': return &VINE_CHUNKS.pick();
        default: return nullptr;
    }
}

// The blocks crumble from the outside in, so that those under the idol go last.
void buildTrapBlock(Cell cell) {
    // An idol must already be in the level, as the result of first() is used at once. It stands on
    // the line between two cells, so the blocks on either side of that line are both 8 pixels from
    // the point measured here and get 40 - 8 = 32. From 40 pixels on, the timer is 0.
    const double fromIdol = std::abs(cell.x - (first<oGoldIdol>()->x - 8));
    cell.put<oTrapBlock>().deathTimer = std::max(0, 40 - toPixel(fromIdol));
}

void build(char symbol, Cell cell) {
    switch (symbol) {
        case 't':
            if (cell.isFree()) cell.put<oTemple>();
            break;
        case 'r':
            if (cell.isFree()) cell.putSolid(oneInElse<oTemple, 2, oLush>());
            break;
        case '3':
            // This draw may give water, so it does not go through putSolid(), which casts what it
            // makes to oSolid.
            if (cell.isFree()) spawn(oneInElse<oWaterSwim, 2, oLush>(), cell.x, cell.y);
            break;
        case 'L': cell.put<oVine>(); break;
        case 'G': cell.put<oLadderOrange>(); break;
        case 'H': cell.put<oLadderTop>(); break;
        case '7':
        case 's':
            if (symbol == 's' || oneIn(3)) cell.put<oSpikes>();
            break;
        case '4': cell.put<oPushBlock>(); break;
        case 'w': cell.put<oWaterSwim>(); break;
        case 'v':
        case ',':
            // Water is put in first and stays in the cell behind the block, if there is one. 'v'
            // always has the block and ',' half the time.
            cell.put<oWaterSwim>();
            if (symbol == 'v' || oneIn(2)) cell.put<oLush>();
            break;
        case 'J':
            cell.put<oWaterSwim>();
            cell.put<oJaws>();
            break;
        case 'C': cell.putAsIdol<oCrystalSkull>(); break;
        case 'B': buildTrapBlock(cell); break;
        case 'p':
            if (oneIn(2)) {
                cell.put<oFakeBones>();
            } else {
                cell.put<oJar>(8, 10);
            }
            break;
        case 'T': growTree(cell); break;
        default: break;
    }
}

// Both levels share chooseChunk(), so what differs in their chunks is settled there by
// global.blackMarket.
constexpr Builder lushBuilder(const Pattern& (*choose)(Plot&)) {
    return {
        .chooseTemplate = choose,
        .chooseChunk = chooseChunk,
        .build = build,
        .chooseBlock = kindOf<oLush>,
        .rock = &kindOf<oLush>(),
        .shopFloor = sLushSmooth,
    };
}

// A side never has branches at two heights in a row.
void sproutBranch(Cell cell, bool& hasBranchBelow) {
    // The chance is 3 in 5, but none straight above a branch. The flag then records this height
    // for the next call, so each side of the tree needs its own.
    hasBranchBelow = rand(1, 5) < 4 && !hasBranchBelow;
    if (hasBranchBelow) cell.put<oTreeBranch>();
}

}  // namespace

const Builder LUSH_BUILDER = lushBuilder(scrRoomGen2);
const Builder MARKET_BUILDER = lushBuilder(scrRoomGenMarket);

void growTree(Cell root) {
    constexpr int MOST_GROWTH = 5;
    root.put<oTree>();
    Cell top = root;
    bool branchRight = false;
    bool branchLeft = false;
    // The first three steps always pass the draw, as rand(0, grown) cannot exceed 2. The fourth
    // passes 3 times in 4 and the fifth 3 in 5, so an unhindered tree reaches full height 9 times
    // in 20.
    for (int grown = 0; grown < MOST_GROWTH && rand(0, grown) <= 2; ++grown) {
        // Looks two cells up, so that the new top still has a free cell above it and to both sides
        // of that. The rows above in this room are already built, so their blocks are seen.
        if (!top.moved(-1, -2).isFree() || !top.moved(0, -2).isFree() || !top.moved(1, -2).isFree()) break;
        top = top.moved(0, -1);
        top.put<oTree>();
        // The fifth part gets no branches, only the leaves put beside it after the loop.
        if (grown == MOST_GROWTH - 1) break;
        sproutBranch(top.moved(1, 0), branchRight);
        sproutBranch(top.moved(-1, 0), branchLeft);
    }
    // If nothing could grow, top is still the root and the leaves go on either side of it.
    top.moved(-1, 0).put<oLeaves>();
    top.moved(1, 0).put<oLeaves>();
}

}  // namespace umberlok
