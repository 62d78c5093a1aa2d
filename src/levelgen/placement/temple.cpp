/*
 * Populates temple levels. A shuffled pass offers each block for a statue, the gold door or else a
 * spear trap, a scarab, floor creatures and treasure. Should luck leave out a gold door that is
 * due, a second pass forces it before the arrow traps go in. populateTemple resets the flags that
 * limit the door and the tomb lord to one each, so it must do so before the pass.
 */
#include "core/common.h"
#include "creatures/cave/caveman.h"
#include "creatures/temple/hawkman.h"
#include "creatures/temple/tomb_lord.h"
#include "levelgen/loot.h"
#include "levelgen/placement/areas.h"
#include "pictures/terrain.h"
#include "world/doors.h"
#include "world/terrain/blocks.h"
#include "world/terrain/liquids.h"
#include "world/traps/crushers.h"

namespace umberlok {
namespace {

bool mayTakeGoldDoor(const Site& site) {
    return global.genGoldEntrance && !global.madeGoldEntrance && site.y > 2 * CELL && site.isFloor() &&
           !site.has<oWater>(0, -1);
}

void raiseGoldDoor(const Site& site) {
    spawn<oGoldDoor>(site.x, site.y - CELL);
    site.block.invincible = true;
    global.madeGoldEntrance = true;
}

// Each miss shortens the odds: a goldChance of 4 gives 1 in 4, then 1 in 3, 1 in 2 and at last a
// certain door.
void tryGoldDoor(const Site& site) {
    if (oneIn(global.goldChance)) {
        raiseGoldDoor(site);
    } else {
        --global.goldChance;
    }
}

void populateFloor(const Site& site) {
    // The lord needs room two cells wide and two high. For a floor at x = 160, y = 320 the search
    // covers 160 to 192 across and 288 to 319 down.
    const bool lordFits =
        global.genTombLord && !global.TombLord && !findIn<oSolid>(site.x, site.y - 32, site.x + 32, site.y - 1);
    if (lordFits && oneIn(40)) {
        spawn<oTombLord>(site.x, site.y - 2 * CELL);
        global.TombLord = true;
        return;
    }
    const Chance smasher = global.darkLevel ? chanceOf<oSmashTrapLit>(60) : chanceOf<oSmashTrap>(60);
    spawnByChance(site.x, site.y - CELL, {chanceOf<oCaveman>(40), chanceOf<oHawkman>(40), smasher});
}

void populateSite(const Site& site) {
    perhapsRaiseStatue(site, bgTempleTall);
    if (site.isInShop()) return;
    if (mayTakeGoldDoor(site)) {
        tryGoldDoor(site);
    } else {
        perhapsSetTempleSpears(site);
    }
    if (site.hasHangingSpace()) perhapsHangScarab(site);
    // The start room stays empty. Other rooms in its column are filled only where no enemy stands
    // on the block yet.
    const bool open = !site.isInStartColumn() || (!site.isInStartRow() && !site.has<oEnemy>(0, -1));
    if (open && site.y > CELL && site.isFloor()) populateFloor(site);
    scrTreasureGen(site);
}

}  // namespace

void perhapsSetTempleSpears(const Site& site) {
    if (!suitsSpearTrap(site) || site.has<oLava>(0, -1) || site.isAtRoomBoundary()) return;
    // Solids on both sides two rows up mean a shaft one cell wide, which the trap would close at
    // its foot.
    const bool wouldPlugShaft = site.has(-1, -2) && site.has(1, -2);
    // The chance is drawn before the entrance's distance is looked at.
    if (oneIn(12) && site.entranceDistance() > NEAR_ENTRANCE && !wouldPlugShaft) buildSpearTrap(site);
}

void populateTemple() {
    global.TombLord = false;
    // Level 13 always allows a lord, yet may end without one, since each fitting floor has only a
    // 1 in 40 chance.
    global.genTombLord = global.currLevel == 13 || oneIn(4);
    global.genGoldEntrance = global.currLevel == 14;
    global.madeGoldEntrance = false;
    forEachSite(populateSite);
    if (global.genGoldEntrance && !global.madeGoldEntrance) {
        forEachSite([](const Site& site) {
            if (mayTakeGoldDoor(site)) raiseGoldDoor(site);
        });
    }
    // Must come before setArrowTraps, which destroys some of these blocks.
    for (oBlock& block : all<oBlock>()) block.cleanDeath = true;
    setArrowTraps(3);
}

}  // namespace umberlok
