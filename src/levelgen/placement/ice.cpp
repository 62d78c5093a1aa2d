/*
 * Populates ice levels in a single shuffled pass. A floor block may get a UFO and then a spring
 * trap or a yeti, and treasure is offered last, even at sites too high or too low for creatures.
 */
#include "core/common.h"
#include "creatures/ice/ufo.h"
#include "creatures/ice/yeti.h"
#include "levelgen/loot.h"
#include "levelgen/placement/areas.h"
#include "pictures/terrain.h"
#include "world/doors.h"
#include "world/traps/footing.h"

namespace umberlok {
namespace {

// Floors from this height down, 37 cells below the top, get no creatures or springs.
constexpr int LOWEST_FLOOR_Y = 592;

void perhapsSetSpringOrYeti(const Site& site) {
    if (!site.isUnoccupied() || site.entranceDistance() <= NEAR_ENTRANCE) return;
    // A site that fails any of these tests, the draw included, still has its 1 in 20 chance of a
    // yeti.
    if (oneIn(10) && site.block.picture == sDark && site.hasFreeCellsAbove(4) && distanceTo<oExit>(site.block) > 64) {
        spawn<oSpringTrap>(site.x, site.y - CELL);
    } else {
        spawnByChance(site.x, site.y - CELL, {chanceOf<oYeti>(20)});
    }
}

void populateSite(const Site& site) {
    if (site.isInShop()) return;
    if (site.y > CELL && site.y < LOWEST_FLOOR_Y && site.isFloor()) {
        if (site.isOutsideStartRoom() && !site.hasHangingSpace()) {
            spawnByChance(site.x, site.y - CELL, {chanceOf<oUFO>(global.yetiLair ? 90 : 30)});
        }
        perhapsSetSpringOrYeti(site);
    }
    scrTreasureGen(site);
}

}  // namespace

void populateIce() {
    forEachSite(populateSite);
}

}  // namespace umberlok
