/*
 * Supplies the ice area's templates, chunks and symbols, gathered in ICE_BUILDER. Rooms are chosen
 * by start, end and shop first, then by path code, with half the side rooms made like corridors.
 * Two large structures, the statue and the alien craft, are put together here from several objects
 * and background tiles. Altar and idol rooms are claimed through the helpers that all areas share.
 */
#include "levelgen/templates/ice.h"

#include "core/common.h"
#include "creatures/ice/alien_boss.h"
#include "creatures/ice/barrier.h"
#include "levelgen/builders/builder.h"
#include "levelgen/templates/cave.h"
#include "pictures/terrain.h"
#include "world/doors.h"
#include "world/items/equipment.h"
#include "world/terrain/blocks.h"
#include "world/terrain/ice.h"
#include "world/terrain/scenery.h"
#include "world/traps/footing.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr int INSIDE_MOAI_LAYER = 150;
constexpr int BEHIND_BOW_LAYER = 160;

// The usual block is oDark, and 1 in 10 is oIce.
constexpr auto chooseBlock = oneInElse<oIce, 10, oDark>;

const Pattern& chooseSideRoom() {
    // The altar is tried before the idol, so an altar room does not use up the draw for the idol.
    if (claimAltarRoom(12)) return ICE_ALTAR_ROOM.pick();
    const int number = drawSideRoom(ICE_SIDES.size());
    return number > ICE_SIDES.size() ? ICE_IDOL_ROOM.pick() : ICE_SIDES[number];
}

const Pattern& scrRoomGen3(Plot& plot) {
    // A start whose path goes down takes template 2. Template 1 serves the other starts and,
    // below, all ends.
    if (plot.isStart) return ICE_STARTS[plot.code == ROOM_DROP ? 2 : 1];
    if (plot.isEnd) return ICE_STARTS[1];
    if (plot.isShop()) return chooseShop(plot);
    // Must stand before the switch: the half of the side rooms that fail this draw go on to share
    // the corridors' templates.
    if (plot.code == ROOM_SIDE && oneIn(2)) return chooseSideRoom();
    switch (plot.code) {
        case ROOM_SIDE:
        case ROOM_CORRIDOR:
        case ROOM_DROP: return oneIn(10) ? ICE_ISLAND.pick() : ICE_CORRIDORS.pick();
        case ROOM_FEATURE: return MOAI_ROOMS.pick();
        case ROOM_SPECIAL_FIRST: return ALIEN_CRAFT[1];
        case ROOM_SPECIAL_MIDDLE: return ALIEN_CRAFT[2];
        case ROOM_SPECIAL_LAST: return ALIEN_CRAFT[3];
        default: return ICE_ISLAND.pick();
    }
}

const Pattern* chooseChunk(char symbol) {
    switch (symbol) {
        // The door chunks are borrowed from the caves, but only the first 6.
        case '8': return &CAVE_DOOR_CHUNKS.pick(1, 6);
        case '5': return &ICE_GROUND_CHUNKS.pick();
        case '6': return &ICE_AIR_CHUNKS.pick();
        case 'F': return &FLOAT_CHUNKS.pick();
        default: return nullptr;
    }
}

void darken(Cell cell, int layer) {
    tiles().add(bgDarkBack, cell.x, cell.y, layer);
}

// The statue is sealed: only a player whom the Ankh revives gets in, to the crown and the hidden exit.
void buildMoai(Cell cell) {
    // If the first cell is taken, the whole statue is left out, with its exit and crown.
    if (!cell.isFree()) return;
    cell.put<oMoai>();
    cell.moved(1, 0).put<oMoai2>();
    cell.moved(2, 0).put<oMoai3>();
    cell.moved(1, 1).put<oMoaiInside>();
    darken(cell.moved(1, 1), INSIDE_MOAI_LAYER);
    darken(cell.moved(1, 2), INSIDE_MOAI_LAYER);
    cell.moved(1, 2).put<oThinIce>();
    // The type tells this exit from the ordinary one. Unlike buildDoor(), this does not touch
    // global.exitX and exitY, which stay with the level's main exit.
    cell.moved(1, 3).put<oExit>().type = "Moai Exit";
    cell.moved(1, 3).putCentred<oCrown>().makeFree();
}

void buildHull(Cell cell, Picture look = {}, int layerBehind = BACK_WALL_LAYER) {
    auto& hull = cell.put<oAlienShip>();
    // Without a look of its own, the hull keeps the picture of its kind.
    if (look) hull.picture = look;
    darken(cell, layerBehind);
}

void buildBow(Cell cell) {
    // The bow is three cells high and built from its top cell. The backdrop of the lower two goes
    // on a layer of its own, not on the back wall's.
    buildHull(cell, sAlienFront);
    buildHull(cell.moved(0, 1), sAlienFront, BEHIND_BOW_LAYER);
    buildHull(cell.moved(0, 2), sAlienFront2, BEHIND_BOW_LAYER);
}

void buildCrashedFloor(Cell cell) {
    if (oneIn(2)) {
        cell.putSolid(chooseBlock());
    } else {
        buildHull(cell, sAlienFloor);
    }
}

void paintCraftWall(Cell cell) {
    // The picture holds two pieces side by side, 32 pixels apart. The second comes 1 time in 3.
    tiles().add(bgAlienWall, Rect{0, 0, 31, 63}.moved(oneIn(3) ? 32 : 0, 0), cell.x, cell.y, BACK_WALL_LAYER);
}

void build(char symbol, Cell cell) {
    switch (symbol) {
        case 'i':
        case 'j':
            // 'i' is certain and 'j' comes half the time, as the draw is made only for 'j'.
            if (symbol == 'i' || oneIn(2)) cell.put<oIce>();
            break;
        case 'c': cell.put<oThinIce>(); break;
        case 'f': cell.put<oDarkFall>(); break;
        case '7': cell.put<oSpikes>(); break;
        case 'M': buildMoai(cell); break;
        case 'm':
            // Leaves alone a cell that is already solid, such as one filled from a row above.
            if (cell.isFree()) cell.put<oDark>().invincible = true;
            break;
        case 'A': buildHull(cell); break;
        case 'B': buildHull(cell, sAlienFloor); break;
        case 'b': buildCrashedFloor(cell); break;
        case 'C': buildBow(cell); break;
        case 'D': buildHull(cell, sAlienFront3); break;
        case 'E': paintCraftWall(cell); break;
        case 'G': tiles().add(bgAlienInset, cell.x, cell.y, BACK_WALL_LAYER); break;
        case 'X': cell.put<oAlienBoss>(); break;
        case 't': cell.put<oBarrierEmitter>(); break;
        case 'T':
            // The jetpack lies inside the block, as both are put in the same cell.
            cell.put<oDark>();
            cell.putCentred<oJetpack>().makeFree();
            break;
        default: break;
    }
}

}  // namespace

// Shop walls are plain rock, as looseShopWalls stays false, and '2' draws its blocks as '1' does.
const Builder ICE_BUILDER{
    .chooseTemplate = scrRoomGen3,
    .chooseChunk = chooseChunk,
    .build = build,
    .chooseBlock = chooseBlock,
    .rock = &kindOf<oDark>(),
    .shopFloor = sDarkSmooth,
};

}  // namespace umberlok
