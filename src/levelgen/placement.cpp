/*
 * Sends each level to the populate function of its area and holds the placement steps that several
 * areas share: scarabs, statues, spear traps and arrow traps. scrEntityGen clears the chest and
 * key flags, lets the area place its things, and leaves flare crates at the entrances of dark
 * levels once that is done. Both kinds of trap take over the cell of a block, so the surroundings
 * are tested through a Site first and the block is destroyed last.
 */
#include "levelgen/placement.h"

#include "core/common.h"
#include "creatures/cave/scarab.h"
#include "levelgen/layers.h"
#include "levelgen/placement/areas.h"
#include "world/doors.h"
#include "world/items/containers.h"
#include "world/terrain/blocks.h"
#include "world/traps/arrow_trap.h"
#include "world/traps/spear_trap.h"

namespace umberlok {
namespace {

template <class Plain, class Lit>
void spawnTrap(double x, double y) {
    spawn(global.darkLevel ? kindOf<Lit>() : kindOf<Plain>(), x, y);
}

// An entrance in the block's own row widens the forbidden range from 48 to 144 pixels, since
// arrows fly along the row. Without an entrance the distance is FAR_AWAY.
bool threatensEntrance(const Site& site) {
    const auto* entrance = firstExactly<oEntrance>();
    return site.entranceDistance() <= (entrance && entrance->y == site.y ? 144 : 48);
}

// The trap needs a solid neighbour at its back and two free cells in front. A block at x = 160
// looks left over 128 to 159, then right over 176 to 207; if neither side will do, it stays a
// block.
void turnIntoArrowTrap(const Site& site) {
    const double bottom = site.y + CELL - 1;
    if (site.has(1, 0) && !findIn<oSolid>(site.x - 32, site.y, site.x - 1, bottom)) {
        spawnTrap<oArrowTrapLeft, oArrowTrapLeftLit>(site.x, site.y);
    } else if (site.has(-1, 0) && !findIn<oSolid>(site.x + 16, site.y, site.x + 47, bottom)) {
        spawnTrap<oArrowTrapRight, oArrowTrapRightLit>(site.x, site.y);
    } else {
        return;
    }
    site.block.destroy();
}

void leaveFlaresAtDoors() {
    for (const oEntrance& door : all<oEntrance>()) {
        // The left cell is tried first, then the right; with both walled up the crate lands in the
        // door's own cell.
        const int column = !solidAt(door.x - CELL, door.y) ? -1 : !solidAt(door.x + CELL, door.y) ? 1 : 0;
        spawn<oFlareCrate>(door.x + column * CELL + 8, door.y + 8);
    }
}

}  // namespace

void scrEntityGen() {
    // hideKey loops only while global.Key is false, so a flag left over from the last level would
    // leave a locked chest without its key.
    global.LockedChest = global.Key = false;
    global.lockedChestChance = 8;
    switch (global.levelType) {
        case LEVEL_CAVE: populateCave(); break;
        case LEVEL_LUSH: populateLush(); break;
        case LEVEL_ICE: populateIce(); break;
        case LEVEL_TEMPLE: populateTemple(); break;
        case LEVEL_BOSS: break;
    }
    if (global.darkLevel) leaveFlaresAtDoors();
    global.cleanSolids = false;
}

bool perhapsHangScarab(const Site& site) {
    return global.darkLevel && spawnByChance(site.x, site.y + CELL, {chanceOf<oScarab>(40)});
}

void perhapsRaiseStatue(const Site& site, Picture statue) {
    // The draw comes before the floor test, so each site asked takes one draw whether or not it
    // could hold a statue.
    if (!oneIn(100) || !site.isFloor()) return;
    const bool wouldHideKali = tiles().findAt(MONUMENT_LAYER, site.x, site.y - CELL);
    if (!wouldHideKali) tiles().add(statue, site.x, site.y - 2 * CELL, BACK_WALL_LAYER);
}

// One side at least must be open, and the block must rest on another, which is left as footing
// once this one is gone.
bool suitsSpearTrap(const Site& site) {
    return site.block.type != "Tree" && !site.isAltar() && site.isFloor() && site.hasFreeCellsAbove(2) &&
           !findIn<oEnemy>(site.x, site.y - CELL, site.x + CELL - 1, site.y - 1) &&
           (!site.has(-1, 0) || !site.has(1, 0)) && site.has(0, 1);
}

void buildSpearTrap(const Site& site) {
    spawn<oSpearTrapBottom>(site.x, site.y);
    spawnTrap<oSpearTrapTop, oSpearTrapLit>(site.x, site.y - CELL);
    site.block.cleanDeath = true;
    site.block.destroy();
}

void setArrowTraps(int odds) {
    forEachSite<oBlock>([odds](const Site& site) {
        if (site.isInShop()) return;
        // The gold door's footing draws its chance like any other block, but is kept: a trap in its place could be
        // blown up from under the door.
        if (oneIn(odds) && !threatensEntrance(site) && !site.block.invincible) turnIntoArrowTrap(site);
    });
}

}  // namespace umberlok
