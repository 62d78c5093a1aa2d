/*
 * Supplies the cave area's templates, chunks and symbols, gathered in CAVE_BUILDER. The choice of
 * a template looks first at whether the room is the start, the end or a shop, and only then at its
 * code on the path. Side rooms can also become the level's altar or idol room. Most choices are
 * random, and the ranges they draw from depend on how the room joins its neighbours.
 */
#include "levelgen/templates/cave.h"

#include "core/common.h"
#include "creatures/cave/snake.h"
#include "levelgen/builders/builder.h"
#include "pictures/terrain.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/terrain/climbing.h"
#include "world/terrain/push_block.h"
#include "world/terrain/scenery.h"
#include "world/traps/boulder.h"
#include "world/traps/spikes.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

const Pattern& chooseSideRoom(const Plot& plot) {
    // The first level has no altar room, and there the claim is not even tried, so its flag stays
    // unset.
    if (global.currLevel > 1 && claimAltarRoom(16)) return ALTAR_ROOM.pick();
    // Row 3 is left out of the draw for the idol room.
    if (plot.row == 3) return CAVE_SIDES.pick();
    const int number = drawSideRoom(CAVE_SIDES.size());
    // Templates are numbered from 1, so a draw up to size() is a valid index and the number after
    // it means the idol room.
    return number > CAVE_SIDES.size() ? CAVE_IDOL_ROOM.pick() : CAVE_SIDES[number];
}

const Pattern& chooseCorridor() {
    // Templates 13 and 14 share the chances of 8 and 12: each of these four comes 1 time in 24,
    // the others 1 in 12.
    const int number = rand(1, 12);
    if (number == 8 && oneIn(2)) return CAVE_CORRIDORS[13];
    if (number == 12 && oneIn(2)) return CAVE_CORRIDORS[14];
    return CAVE_CORRIDORS[number];
}

const Pattern& chooseLanding() {
    const int number = rand(1, 8);
    // Templates 8 and 9 halve one chance between them, 1 in 16 each.
    return CAVE_LANDINGS[number == 8 && oneIn(2) ? 9 : number];
}

const Pattern& scrRoomGen(Plot& plot) {
    if (plot.isStart) return plot.code == ROOM_DROP ? CAVE_STARTS.pick(5, 8) : CAVE_STARTS.pick(1, 4);
    // Templates 2 and 3 serve with or without an opening above, so the two ranges overlap.
    if (plot.isEnd) return plot.underDrop ? CAVE_ENDS.pick(1, 3) : CAVE_ENDS.pick(2, 5);
    if (plot.isShop()) return chooseShop(plot);
    switch (plot.code) {
        case ROOM_SIDE: return chooseSideRoom(plot);
        case ROOM_CORRIDOR: return chooseCorridor();
        case ROOM_LANDING: return chooseLanding();
        // The three special codes make one feature: a drop from the later templates on top, then
        // the two parts of the snake pit.
        case ROOM_SPECIAL_FIRST: return CAVE_DROPS.pick(4, 12);
        case ROOM_SPECIAL_MIDDLE: return SNAKE_PIT[1];
        case ROOM_SPECIAL_LAST: return SNAKE_PIT[2];
        // Under another drop, only the first 8 templates are drawn from.
        default: return CAVE_DROPS.pick(1, plot.underDrop ? 8 : 12);
    }
}

const Pattern* chooseChunk(char symbol) {
    switch (symbol) {
        case '8': return &CAVE_DOOR_CHUNKS.pick();
        case '5': return &CAVE_GROUND_CHUNKS.pick();
        case '6': return &CAVE_AIR_CHUNKS.pick();
        default: return nullptr;
    }
}

void buildTotem(Cell cell) {
    cell.put<oGiantTikiHead>(16, 12);
    tiles().add(bgTiki, cell.x, cell.y + 32, MONUMENT_LAYER);
    constexpr Rect WING{0, 0, CELL - 1, CELL - 1};
    // Each side piece is drawn from three across the picture. The upper row of the picture serves
    // the right side and the lower row the left.
    tiles().add(bgTikiSides, WING.moved(CELL * rand(0, 2), 0), cell.x + 32, cell.y + 32, MONUMENT_LAYER);
    tiles().add(bgTikiSides, WING.moved(CELL * rand(0, 2), CELL), cell.x - 16, cell.y + 32, MONUMENT_LAYER);
}

void buildSnakeHole(Cell cell) {
    // 1 in 10 holds a snake. Half of the rest are bricked up, which leaves 45% brick and 45% open.
    if (oneIn(10)) {
        cell.put<oSnake>();
    } else if (oneIn(2)) {
        cell.put<oBrick>();
    }
}

void build(char symbol, Cell cell) {
    switch (symbol) {
        case 'L': cell.put<oLadderOrange>(); break;
        case 'P': cell.put<oLadderTop>(); break;
        case '7':
            if (oneIn(3)) cell.put<oSpikes>();
            break;
        case '4':
            if (oneIn(4)) cell.put<oPushBlock>();
            break;
        case 'A':
            cell.put<oAltarLeft>();
            cell.put<oAltarRight>(16, 0);
            break;
        case 'B': buildTotem(cell); break;
        case 's': buildSnakeHole(cell); break;
        case 'S': cell.put<oSnake>(); break;
        case 'T': cell.putCentred<oRubyBig>(); break;
        case 'M':
            // The brick and the mattock share the cell, so the tool lies inside the brick.
            cell.put<oBrick>();
            cell.putCentred<oMattock>().makeFree();
            break;
        default: break;
    }
}

}  // namespace

// With no chooseMaybeBlock, '2' draws the same blocks as '1', of which 1 in 10 is an oBlock.
const Builder CAVE_BUILDER{
    .chooseTemplate = scrRoomGen,
    .chooseChunk = chooseChunk,
    .build = build,
    .chooseBlock = oneInElse<oBlock, 10, oBrick>,
    .rock = &kindOf<oBrick>(),
    .looseShopWalls = true,
    .shopFloor = sBrickSmooth,
};

}  // namespace umberlok
