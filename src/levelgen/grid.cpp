/*
 * Finds the room of a pixel by taking off the border cell, dividing by the room's size in pixels
 * and clamping the result.
 */
#include "levelgen/grid.h"

#include <algorithm>
#include <cmath>

#include "core/routines.h"

namespace umberlok {
namespace {

int roomAlong(double position, int cellsInRoom, int lastRoom) {
    // For x 180 this is (180 - 16) / 160, which rounds down to column 1.
    return std::clamp(toPixel(std::floor((position - CELL) / (cellsInRoom * CELL))), 0, lastRoom);
}

}  // namespace

int scrGetRoomX(double x) {
    return roomAlong(x, 10, GRID_COLUMNS - 1);
}

int scrGetRoomY(double y) {
    // The limit is GRID_ROWS and not one less, to let in the lake's fifth row.
    return roomAlong(y, 8, GRID_ROWS);
}

}  // namespace umberlok
