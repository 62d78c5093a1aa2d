/*
 * Holds a table that ties each level feature to its flag, its range of levels and a function that
 * brings it about. Forcing builds nothing: it only sets odds and flags in `global` that
 * scrInitLevel and scrLevelGen read, so it has to come before them.
 */
#include "levelgen/features.h"

#include <limits>

#include "core/global.h"

namespace umberlok {
namespace {

constexpr int NEVER = std::numeric_limits<int>::max();

void forceDarkness() {
    global.noDarkLevel = global.hadDarkLevel = false;
    global.probDarkLevel = 1;
}

// Neither comes before the moai has.
void forceIceFeature(int craftOdds) {
    // chooseIceFeature tries the moai, then the craft, then the lair. The lair therefore needs the
    // craft's odds at NEVER, while odds of 1 for the craft keep the lair from being tried.
    global.madeMoai = true;
    global.probAlien = craftOdds;
    global.probYetiLair = 1;
}

}  // namespace

std::span<const LevelFeature> levelFeatures() {
    // The table is built once but holds references to the flags, so isSet follows the current
    // level.
    static const LevelFeature FEATURES[] = {
        {"darkLevel", global.darkLevel, 2, 15, forceDarkness},
        {"snakePit", global.snakePit, 1, 4, [] { global.probSnakePit = 1; }},
        {"blackMarket", global.blackMarket, 5, 8, [] { global.genBlackMarket = global.madeMarketEntrance = true; }},
        {"cemetary", global.cemetary, 5, 8, [] { global.probCemetary = 1; }},
        {"lake", global.lake, 5, 8, [] { global.lake = true; }},
        {"yetiLair", global.yetiLair, 9, 12, [] { forceIceFeature(NEVER); }},
        {"alienCraft", global.alienCraft, 9, 12, [] { forceIceFeature(1); }},
        {"sacrificePit", global.sacrificePit, 13, 15, [] { global.probSacPit = 1; }},
        {"cityOfGold", global.cityOfGold, 13, 15, [] { global.cityOfGold = true; }},
    };
    return FEATURES;
}

bool forceFeature(std::string_view name, int level) {
    for (const LevelFeature& feature : levelFeatures()) {
        if (feature.name != name || level < feature.firstLevel || level > feature.lastLevel) continue;
        feature.force();
        return true;
    }
    return false;
}

}  // namespace umberlok
