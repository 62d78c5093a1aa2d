/*
 * Supplies the generator with the rooms and blocks of the yeti lair. scrRoomGenYeti picks a
 * template from a room's plot, mixing numbered templates of the cave with the lair's own,
 * chooseChunk does the same for the smaller patterns, and build turns the lair's symbols into ice,
 * spikes and yetis. The numbers pick fixed places in the cave's sets, so reordering those sets
 * changes this area too.
 */
#include "creatures/ice/yeti.h"

#include "core/common.h"
#include "creatures/ice/yeti_king.h"
#include "levelgen/builders/builder.h"
#include "levelgen/templates/cave.h"
#include "levelgen/templates/yeti.h"
#include "pictures/terrain.h"
#include "world/terrain/blocks.h"
#include "world/terrain/ice.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

// The lair is the cave frozen over: it takes most of its templates from there, less their ladders and push blocks.

const Pattern& chooseStart(const Plot& plot) {
    return plot.code == ROOM_DROP ? CAVE_STARTS.pick(5, 6) : CAVE_STARTS.pick(1, 2);
}

const Pattern& chooseEnd(const Plot& plot) {
    // Under a drop the draw is 1 to 4: a 2 gives the lair's own end, and 1, 3 and 4 give cave ends
    // 1, 2 and 3. Otherwise 3 to 6 give cave ends 2 to 5, and the lair's own end cannot come.
    const int number = plot.underDrop ? rand(1, 4) : rand(3, 6);
    return number == 2 ? YETI_END.pick() : CAVE_ENDS[std::max(1, number - 1)];
}

const Pattern& chooseSideRoom(const Plot& plot) {
    return plot.row == 3 && oneIn(2) ? YETI_LARDER.pick() : CAVE_SIDES[1];
}

// The deeper the room, the likelier the king holds court in it.
bool isKingsRoom(int row) {
    if (exists<oYetiKing>()) return false;
    // The draws add up: the chance is 1 in 10 in row 0, 4 in 10 in row 1, 7 in 10 in row 2, and
    // certain in row 3. In row 1, for example, it is 1 - 9/10 x 2/3.
    return oneIn(10) || row >= 3 || (row == 2 && oneIn(2)) || (row >= 1 && oneIn(3));
}

// One of the first seven of a set of the cave's, or of the lair's own two.
const Pattern& pickBorrowedOrOwn(const Sheet& cave, const Sheet& own) {
    constexpr int BORROWED = 7;
    // With two templates of its own the draw is 1 to 9, where 8 and 9 become own templates 1 and
    // 2.
    const int number = rand(1, BORROWED + own.size());
    return number <= BORROWED ? cave[number] : own[number - BORROWED];
}

const Pattern& scrRoomGenYeti(Plot& plot) {
    if (plot.isStart) return chooseStart(plot);
    if (plot.isEnd) return chooseEnd(plot);
    if (plot.isShop()) return chooseShop(plot);
    if (plot.code == ROOM_SIDE && !oneIn(4)) return chooseSideRoom(plot);
    switch (plot.code) {
        case ROOM_SIDE:
        case ROOM_CORRIDOR:
            return isKingsRoom(plot.row) ? YETI_KING_ROOM.pick() : pickBorrowedOrOwn(CAVE_CORRIDORS, YETI_CORRIDORS);
        case ROOM_LANDING: return pickBorrowedOrOwn(CAVE_LANDINGS, YETI_LANDINGS);
        // Under a drop only the first eight templates are allowed.
        default: return CAVE_DROPS.pick(1, plot.underDrop ? 8 : 12);
    }
}

const Pattern& chooseDoorChunk() {
    const int number = rand(1, 7);
    // A 7 becomes 8, so the seventh door chunk of the cave is left out here.
    return CAVE_DOOR_CHUNKS[number == 7 ? 8 : number];
}

const Pattern& chooseAirChunk() {
    const int number = rand(1, CAVE_AIR_CHUNKS.size());
    // The lair's own chunk stands in for the cave's ninth and has the same odds as each of the
    // others.
    return number == 9 ? YETI_AIR_CHUNK.pick() : CAVE_AIR_CHUNKS[number];
}

const Pattern* chooseChunk(char symbol) {
    switch (symbol) {
        case '8': return &chooseDoorChunk();
        case '5': return &CAVE_GROUND_CHUNKS.pick();
        case '6': return &chooseAirChunk();
        default: return nullptr;
    }
}

void build(char symbol, Cell cell) {
    switch (symbol) {
        case 'i':
        case 'j':
            if (symbol == 'i' || oneIn(2)) cell.put<oIce>();
            break;
        case 't':
            if (cell.isFree()) cell.put<oThinIce>();
            break;
        case 's':
        case '7':
            if (symbol == 's' || oneIn(3)) cell.put<oSpikes>();
            break;
        case 'Y': cell.put<oYetiKing>(); break;
        case 'y': cell.put<oYeti>(); break;
        default: break;
    }
}

}  // namespace

const Builder YETI_BUILDER{
    .chooseTemplate = scrRoomGenYeti,
    .chooseChunk = chooseChunk,
    .build = build,
    .chooseBlock = oneInElse<oDark, 6, oIce>,
    .rock = &kindOf<oDark>(),
    .shopFloor = sDarkSmooth,
};

}  // namespace umberlok
