/*
 * Populates cave levels. One shuffled pass over the blocks offers each site for treasure, then for
 * something hanging below it and for a walker on top. The locked chest and its key follow, because
 * the key takes the place of a treasure that already lies in the level. Arrow traps come last, as
 * they destroy blocks that the earlier steps use as floors and ceilings.
 */
#include "core/common.h"
#include "creatures/cave/bat.h"
#include "creatures/cave/caveman.h"
#include "creatures/cave/giant_spider.h"
#include "creatures/cave/snake.h"
#include "creatures/cave/spider.h"
#include "levelgen/loot.h"
#include "levelgen/placement/areas.h"
#include "world/doors.h"
#include "world/items/carried.h"
#include "world/items/containers.h"
#include "world/terrain/scenery.h"
#include "world/traps/spikes.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

void hangFromCeiling(const Site& site) {
    const double y = site.y + CELL;
    // The giant spider needs a space two cells wide, so the column to the right is tested as well.
    // The flag keeps it to one in a level.
    if (global.genGiantSpider && !global.giantSpider && !site.has(1, 1) && !site.has(1, 2) && oneIn(40)) {
        spawn<oGiantSpiderHang>(site.x, y);
        global.giantSpider = true;
        return;
    }
    if (global.darkLevel && spawnByChance(site.x, y, {chanceOf<oLamp>(60)})) return;
    if (!perhapsHangScarab(site)) spawnByChance(site.x, y, {chanceOf<oBat>(60), chanceOf<oSpiderHang>(80)});
}

void populateSite(const Site& site) {
    if (site.y <= CELL || site.isInShop()) return;
    scrTreasureGen(site);
    if (!site.isOutsideStartRoom()) return;
    if (site.hasHangingSpace() && !site.has<oEnemy>(0, 1)) hangFromCeiling(site);
    if (site.isFloor()) spawnByChance(site.x, site.y - CELL, {chanceOf<oSnake>(60), chanceOf<oCaveman>(800)});
}

// Prefers the cell left of the exit, then the right one, and falls back on the exit itself even if
// that spot is taken. For a door at x = 160 the tries are 152, 184 and 168. Without an exit no
// chest is made.
void leaveLockedChestAtExit() {
    const auto* door = first<oExit>();
    if (!door) return;
    const auto isClear = [y = door->y](double x) {
        return !solidAt(x, y) && !findAt<oTreasure>(x, y + 15) && !findAt<oChest>(x, y + 8) &&
               !findAt<oSpikes>(x, y + 8);
    };
    const double middle = door->x + 8;
    spawn<oLockedChest>(isClear(middle - CELL)   ? middle - CELL
                        : isClear(middle + CELL) ? middle + CELL
                                                 : middle,
                        door->y + 8);
    global.LockedChest = true;
}

// The loop ends as soon as one treasure has been swapped, so a call makes one key at the utmost.
bool swapTreasureForKey(int odds) {
    for (oTreasure& treasure : all<oTreasure>().shuffled()) {
        if (!oneIn(odds) || solidAt(treasure.x, treasure.y)) continue;
        spawn<oKey>(treasure.x, treasure.is<oGoldBars>() ? treasure.y + 4 : treasure.y);
        treasure.destroy();
        return true;
    }
    return false;
}

void hideKey() {
    constexpr int PASSES = 7;
    // Passes 0 to 6 give each treasure a chance of 1 in 8, and pass 7 takes the first one that is
    // not inside a solid. The key is missing only if no such treasure exists.
    for (int pass = 0; pass <= PASSES && !global.Key; ++pass) global.Key = swapTreasureForKey(pass < PASSES ? 8 : 1);
    // Without a key the eye may come again on the next level.
    if (global.Key) global.madeUdjatEye = true;
}

}  // namespace

void populateCave() {
    global.giantSpider = false;
    global.genGiantSpider = oneIn(6);
    forEachSite(populateSite);
    if (global.genUdjatEye && !global.LockedChest) leaveLockedChestAtExit();
    // Asks for the chest itself, not the flag, so no treasure is given up when there was no exit
    // to put a chest at.
    if (exists<oLockedChest>()) hideKey();
    setArrowTraps(4);
}

}  // namespace umberlok
