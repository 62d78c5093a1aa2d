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
    global.madeMoai = true;
    global.probAlien = craftOdds;
    global.probYetiLair = 1;
}

}  // namespace

std::span<const LevelFeature> levelFeatures() {
    static const LevelFeature FEATURES[] = {
        {"darkLevel", global.darkLevel, forceDarkness},
        {"snakePit", global.snakePit, [] { global.probSnakePit = 1; }},
        {"blackMarket", global.blackMarket, [] { global.genBlackMarket = global.madeMarketEntrance = true; }},
        {"cemetary", global.cemetary, [] { global.probCemetary = 1; }},
        {"lake", global.lake, [] { global.lake = true; }},
        {"yetiLair", global.yetiLair, [] { forceIceFeature(NEVER); }},
        {"alienCraft", global.alienCraft, [] { forceIceFeature(1); }},
        {"sacrificePit", global.sacrificePit, [] { global.probSacPit = 1; }},
        {"cityOfGold", global.cityOfGold, [] { global.cityOfGold = true; }},
    };
    return FEATURES;
}

bool forceFeature(std::string_view name) {
    for (const LevelFeature& feature : levelFeatures()) {
        if (feature.name != name) continue;
        feature.force();
        return true;
    }
    return false;
}

}  // namespace umberlok
