/*
 * Populates lush levels, with other creatures and odds when the level is a cemetery. Graves are
 * dug in a pass of their own, then a shuffled pass takes each block through statue, market door or
 * trap, treasure, hanging creatures and walkers. If that pass hid no market door, another one
 * forces it. Monkeys on vines and fish in the pools come last. The flags for the ash grave and the
 * market door carry over from site to site and keep each to one.
 */
#include "core/common.h"
#include "creatures/cave/bat.h"
#include "creatures/cave/caveman.h"
#include "creatures/lush/fish.h"
#include "creatures/lush/frog.h"
#include "creatures/lush/man_trap.h"
#include "creatures/lush/monkey.h"
#include "creatures/lush/vampire.h"
#include "creatures/lush/zombie.h"
#include "levelgen/loot.h"
#include "levelgen/placement/areas.h"
#include "pictures/terrain.h"
#include "world/doors.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/terrain/climbing.h"
#include "world/terrain/scenery.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

void perhapsDigGrave(const Site& site) {
    if (!site.isFloor() || site.has<oEntrance>(0, -1) || !oneIn(20) || site.isAtRoomBoundary()) return;
    auto& grave = spawn<oGrave>(site.x, site.y - CELL);
    const Point buried{site.x + 8, site.y + 8};
    // The first grave to win this draw gets the ash picture and a free shotgun; after that the
    // flag sends the others to the treasure below.
    if (!global.ashGrave && oneIn(40)) {
        grave.picture = sGraveAsh;
        spawn<oShotgun>(buried).cost = 0;
        global.ashGrave = true;
    } else if (!findAt<oTreasure>(buried.x, buried.y)) {
        // The links are tried in turn, so the real shares are 1/2 nugget, 1/8 sapphire, 1/16
        // emerald and 5/128 ruby, which leaves about 27 graves in 100 empty.
        spawnByChance(
            buried.x, buried.y,
            {chanceOf<oGoldNugget>(2), chanceOf<oSapphireBig>(4), chanceOf<oEmeraldBig>(6), chanceOf<oRubyBig>(8)});
    }
}

// The market's door is hidden inside the block above a site.
bool mayTakeMarketDoor(const Site& site) {
    return global.genMarketEntrance && !global.madeMarketEntrance && site.y > 2 * CELL && site.has(0, -1);
}

bool suitsMarketDoor(const Site& site) {
    // Call this only after mayTakeMarketDoor, which has found a solid in this very cell; otherwise
    // there may be nothing to dereference.
    const oSolid& cover = *findAt<oSolid>(site.x, site.y - CELL);
    return cover.type != "Tree" && !cover.invincible && !site.isAltar();
}

// The door shares the cell of the cover block, which stays in place. The block beneath becomes
// invincible, and the flag closes mayTakeMarketDoor for the rest of the level.
void hideMarketDoor(const Site& site) {
    spawn<oXMarket>(site.x, site.y - CELL);
    site.block.invincible = true;
    global.madeMarketEntrance = true;
}

// Each miss makes the next try likelier: a marketChance of 3 means 1 in 3, then 1 in 2, then
// certain. An unsuitable site takes no draw but lowers the number too.
void tryMarketDoor(const Site& site) {
    if (suitsMarketDoor(site) && rand(1, global.marketChance) <= 1) {
        hideMarketDoor(site);
    } else {
        --global.marketChance;
    }
}

void perhapsSetTorchOrSpears(const Site& site) {
    // A site that holds the market door is its cover block, and a spear trap there would destroy
    // the cover.
    if (!suitsSpearTrap(site) || site.has<oXMarket>(0, 0) || site.entranceDistance() <= NEAR_ENTRANCE) return;
    if (global.darkLevel && !site.has<oWater>(0, -2) && oneIn(20)) {
        spawn<oTikiTorch>(site.x, site.y - 2 * CELL);
    } else if (oneIn(12) && !site.isAtRoomBoundary()) {
        buildSpearTrap(site);
    }
}

// Each success returns at once, so a floor gets one creature at the utmost. Under water only the
// two frogs can come up.
void populateFloor(const Site& site) {
    const double y = site.y - CELL;
    if (global.cemetary) {
        spawnByChance(site.x, y, {chanceOf<oZombie>(25), chanceOf<oVampire>(160)});
        return;
    }
    if (!site.has<oWater>(0, -1)) {
        // The market's streets are kept clear of man traps, which would eat its keepers.
        const bool onStreet = global.blackMarket && toPixel(site.y) % (8 * CELL) == 0;
        // Streets are floors at multiples of 128 pixels, so y = 256 is one and y = 272 is not. The
        // draw is made there too, but a hit goes on to the caveman.
        if (oneIn(60) && !onStreet) {
            spawn<oManTrap>(site.x, y);
            return;
        }
        if (spawnByChance(site.x, y, {chanceOf<oCaveman>(60)})) return;
    }
    spawnByChance(site.x, y, {chanceOf<oFireFrog>(120), chanceOf<oFrog>(30)});
}

void populateSite(const Site& site) {
    perhapsRaiseStatue(site, bgLushTall);
    if (site.isInShop()) return;
    if (mayTakeMarketDoor(site)) {
        tryMarketDoor(site);
    } else {
        perhapsSetTorchOrSpears(site);
    }
    scrTreasureGen(site, global.cemetary ? 10 : 0);
    if (!site.isOutsideStartRoom()) return;
    if (site.hasHangingSpace() && !perhapsHangScarab(site)) {
        spawnByChance(site.x, site.y + CELL, {chanceOf<oBat>(global.cemetary ? 60 : 80)});
    }
    if (site.y > CELL && site.isFloor() && site.isUnoccupied()) populateFloor(site);
}

void stockPools() {
    const Chance fish = global.cemetary ? chanceOf<oDeadFish>(30) : chanceOf<oPiranha>(30);
    for (const oWater& cell : all<oWater>()) {
        // Water cells that overlap a solid are passed over, or fish would be made inside walls.
        if (!solidAt(cell.x, cell.y)) spawnByChance(cell.x + 4, cell.y + 4, {fish});
    }
}

}  // namespace

void populateLush() {
    global.ashGrave = false;
    if (global.cemetary) forEachSite<oLush>(perhapsDigGrave);
    forEachSite(populateSite);
    if (global.genMarketEntrance && !global.madeMarketEntrance) {
        forEachSite([](const Site& site) {
            // No chance is drawn here: the first suitable site takes the door, and
            // mayTakeMarketDoor then turns down all later ones.
            if (mayTakeMarketDoor(site) && suitsMarketDoor(site)) hideMarketDoor(site);
        });
    }
    for (const oVine& vine : all<oVine>()) spawnByChance(vine.x, vine.y, {chanceOf<oMonkey>(15)});
    stockPools();
}

}  // namespace umberlok
