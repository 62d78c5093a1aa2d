/*
 * Decides what, if anything, lies on top of a block. scrTreasureGen turns down unsuitable sites,
 * tries a rock or a jar, and then sends the site to one of three fill functions according to the
 * walls and roof around it. Each of these tries its finds in a fixed order and stops at the first
 * that succeeds, so the order is part of the odds. The flags for the damsel and the locked chest
 * carry over from site to site.
 */
#include "levelgen/loot.h"

#include "core/common.h"
#include "core/game.h"
#include "creatures/damsel.h"
#include "world/doors.h"
#include "world/effects/web.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"
#include "world/items/containers.h"
#include "world/items/idol.h"
#include "world/terrain/bones.h"
#include "world/traps/spikes.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// Things rest on a block by their centres, this far below its top.
constexpr int SMALL = -4;
constexpr int TALL = -8;

bool layByChance(const Site& site, std::initializer_list<Chance> chain) {
    return spawnByChance(site.x + 8, site.y, chain);
}

bool perhapsSpinWeb(const Site& site, int odds) {
    // A web takes the corner of the cell above the block, not its centre as layByChance does. The
    // ice area gets none.
    return global.levelType != LEVEL_ICE && spawnByChance(site.x, site.y - CELL, {chanceOf<oWeb>(odds)});
}

bool perhapsLayBones(const Site& site, int odds, int bonus) {
    // The chance is (1 + bonus) in odds: an alcove on level 10 has odds of 40 - 20 = 20, so a
    // bonus of 1 makes it 2 in 20.
    if (rand(1, odds) > 1 + bonus) return false;
    if (oneIn(8)) {
        spawn<oFakeBones>(site.x, site.y - CELL);
    } else {
        spawn<oBones>(site.x, site.y - CELL);
        spawn<oSkull>(site.x + 12, site.y + SMALL);
    }
    return true;
}

bool perhapsStrandDamsel(const Site& site) {
    oGame* game = theGame();
    // The draw comes only after the level is known to lack a damsel. Setting the flag below then
    // bars any further one here, just as chooseShop's parlour does.
    if (!game || game->damsel || !oneIn(8) || findAt<oWater>(site.x + 8, site.y - 8)) return false;
    spawn<oDamsel>(site.x + 8, site.y + TALL).cost = 0;
    game->damsel = true;
    return true;
}

void fillAlcove(const Site& site, int boneBonus) {
    if (perhapsSpinWeb(site, 5)) return;
    // Until the locked chest has its alcove, no alcove gets anything else.
    if (global.genUdjatEye && !global.LockedChest) {
        // Each miss lowers the odds by one, so the chest grows likelier with every alcove and is
        // certain once they reach 1. From 4, three misses are enough. An alcove that got a web
        // returns earlier and does not count.
        global.LockedChest = layByChance(site, {chanceOf<oLockedChest>(global.lockedChestChance, TALL)});
        if (!global.LockedChest) --global.lockedChestChance;
        return;
    }
    if (layByChance(site, {chanceOf<oCrate>(10, TALL), chanceOf<oChest>(15, TALL)})) return;
    if (perhapsStrandDamsel(site) || perhapsLayBones(site, 40 - 2 * global.currLevel, boneBonus)) return;
    layByChance(site, {chanceOf<oGoldBar>(3, SMALL), chanceOf<oGoldBars>(6, TALL), chanceOf<oEmeraldBig>(6, SMALL),
                       chanceOf<oSapphireBig>(8, SMALL), chanceOf<oRubyBig>(10, SMALL)});
}

void fillGap(const Site& site, int boneBonus) {
    if (perhapsSpinWeb(site, 10)) return;
    if (layByChance(site, {chanceOf<oGoldBar>(4, SMALL), chanceOf<oGoldBars>(8, TALL)})) return;
    if (perhapsLayBones(site, 80 - global.currLevel, boneBonus)) return;
    layByChance(site,
                {chanceOf<oEmeraldBig>(8, SMALL), chanceOf<oSapphireBig>(9, SMALL), chanceOf<oRubyBig>(10, SMALL)});
}

void fillOpenFloor(const Site& site, int boneBonus) {
    if (layByChance(site, {chanceOf<oGoldBar>(40, SMALL), chanceOf<oGoldBars>(50, TALL)})) return;
    perhapsLayBones(site, 140 - 2 * global.currLevel, boneBonus);
}

bool isKeptBare(const Site& site) {
    // That is two cells around the entrance and four around the idol.
    return distanceTo<oEntrance>(site.block) < 32 || distanceTo<oGoldIdol>(site.block) < 64 ||
           findAt<oChest>(site.x, site.y - 8) || findAt<oSpikes>(site.x, site.y - 8);
}

}  // namespace

void scrTreasureGen(const Site& site, int boneBonus) {
    if (site.isAltar() || !site.isFloor() || isKeptBare(site)) return;
    const bool clear = !findAt<oTreasure>(site.x, site.y - 1);
    if (clear && layByChance(site, {chanceOf<oRock>(100, SMALL), chanceOf<oJar>(40, -6)})) return;

    // The sites are looked up relative to the block: one row up for the walls, two for the roof.
    // An alcove has a roof and at least one wall, and a gap has both walls but no roof.
    const bool wallLeft = site.has(-1, -1);
    const bool wallRight = site.has(1, -1);
    if (clear && site.has(0, -2) && (wallLeft || wallRight)) {
        fillAlcove(site, boneBonus);
    } else if (clear && wallLeft && wallRight) {
        fillGap(site, boneBonus);
    } else {
        fillOpenFloor(site, boneBonus);
    }
}

}  // namespace umberlok
