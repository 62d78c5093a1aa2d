/*
 * Drains liquid cells that nothing holds in. While global.checkWater is raised, as
 * oSolid::onDestroy does, each call makes one pass over the cells; waterCounter tells whether that
 * pass removed any, and waterLoopSafety adds up the visits across passes until the flag drops.
 */
#include "core/physics/settling.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr int LAKE_TOP = 512;  // the lake under a generated level never drains
constexpr int MOST_VISITS = 100000;

bool isOpen(double x, double y) {
    return !findAt<oWater>(x, y) && !solidAt(x, y);
}

bool isSurfaceAt(double x, double y) {
    const oWater* cell = findAt<oWater>(x, y);
    return cell && isSurface(*cell);
}

void settle(oWater& cell) {
    const double x = cell.x;
    const double y = cell.y;
    if (isOpen(x, y - CELL) || isSurfaceAt(x - CELL, y) || isSurfaceAt(x + CELL, y)) showSurface(cell);
    if (isOpen(x - CELL, y) || isOpen(x + CELL, y) || isOpen(x, y + CELL)) {
        cell.destroy();
        ++global.waterCounter;
    }
}

}  // namespace

void settleLiquids() {
    if (!global.checkWater || isRoom(rOlmec)) {
        global.waterLoopSafety = 0;
        return;
    }
    const bool mayHaveLake = !isRoom(rLoadLevel);
    global.waterCounter = 0;
    for (oWater& cell : all<oWater>()) {
        if (mayHaveLake && cell.y >= LAKE_TOP) continue;
        settle(cell);
        ++global.waterLoopSafety;
    }
    // Visits add up from pass to pass: at a steady 1000 cells a pass, the 101st goes over the
    // limit and ends the draining.
    if (global.waterCounter == 0 || global.waterLoopSafety > MOST_VISITS) global.checkWater = false;
}

}  // namespace umberlok
