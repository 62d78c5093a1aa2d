/*
 * Makes a level in one call of scrInitLevel, whose steps hand their results on through `global`
 * and through the objects already placed. The level's number gives its type, the type gives the
 * area with its border and backdrop, scrLevelGen lays out the rooms, and the room markers are then
 * built one by one. Darkness and the run's secrets are drawn next, before the creatures and loot
 * are placed. The last steps go over the finished level, so they depend on everything before them.
 */
#include "levelgen/level_start.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/shop/shopkeeper.h"
#include "levelgen/builders.h"
#include "levelgen/features.h"
#include "levelgen/grid.h"
#include "levelgen/layers.h"
#include "levelgen/path.h"
#include "levelgen/placement.h"
#include "levelgen/walls.h"
#include "pictures/terrain.h"
#include "world/doors.h"
#include "world/terrain/blocks.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr int BORDER_COLUMNS = 43;

struct Area {
    const KindInfo* block;
    Picture plainBlock;
    int lastRowY;   // of the border
    bool hasFloor;  // that row is filled
    int wallsEndY;  // from here down a block counts as covered below
    Picture backdrop;
    Picture extras;  // none: only those that all areas share
};

// The lake is tested before the plain lush area, whose type it shares. Its border ends at 656
// instead of 528, which is 128 pixels or one more row of rooms.
Area currentArea() {
    const Picture temple = global.cityOfGold ? sGTemple : sTemple;
    if (global.levelType == LEVEL_BOSS) return {&kindOf<oTemple>(), temple, 864, false, 864};
    if (global.levelType == LEVEL_ICE) return {&kindOf<oDark>(), sDark, 608, false, 528, bgIce, bgExtrasIce};
    if (global.lake) return {&kindOf<oLush>(), sLush, 656, true, 656, bgLush, bgExtrasLush};
    if (global.levelType == LEVEL_LUSH) return {&kindOf<oLush>(), sLush, 528, true, 528, bgLush, bgExtrasLush};
    if (global.levelType == LEVEL_CAVE) return {&kindOf<oBrick>(), sBrick, 528, true, 528, bgCave};
    return {&kindOf<oTemple>(), temple, 528, true, 528, global.cityOfGold ? bgGold : bgTemple, bgExtrasTemple};
}

LevelType typeOfLevel(int level) {
    if (level == 16) return LEVEL_BOSS;
    // Four levels make an area: 5 to 8 give (level - 1) / 4 = 1. Level 16 has been taken out
    // above, and numbers outside the run count as cave.
    return level >= 1 && level < 16 ? static_cast<LevelType>((level - 1) / 4) : LEVEL_CAVE;
}

bool startsAnArea(int level) {
    return level <= 1 || level == 5 || level == 9 || level == 13;
}

void buildBorder(const Area& area) {
    for (int x = 0; x < BORDER_COLUMNS * CELL; x += CELL) {
        for (int y = 0; y <= area.lastRowY; y += CELL) {
            // Keeps the left column, the right wall, the top row and, where there is a floor, the
            // last row. Without a floor the last row gets only its two wall blocks.
            if (x != 0 && x != RIGHT_WALL_X && y != 0 && !(area.hasFloor && y == area.lastRowY)) continue;
            // The cast is unchecked, so whatever currentArea names as the block has to be a kind
            // of oSolid.
            auto& block = static_cast<oSolid&>(spawn(*area.block, x, y));
            block.picture = area.plainBlock;
            block.invincible = true;
        }
    }
}

// Out of sight under the ice, this catches the body of a player who has fallen off.
void buildCatchingRow() {
    for (int column = 0; column < BORDER_COLUMNS; ++column) spawn<oDark>(column * CELL, 640);
}

void decideDarkness() {
    // oneIn is reached only if a dark level is possible. The blackMarket flag read below is set by
    // scrLevelGen, so this has to run after it.
    const bool possible = !global.hadDarkLevel && !global.noDarkLevel && global.currLevel > 1 &&
                          global.levelType != LEVEL_BOSS && global.levelType != LEVEL_ICE;
    const bool drawn = possible && oneIn(global.probDarkLevel);
    if (drawn) global.hadDarkLevel = true;
    // The market is always lit, but uses up its area's dark level all the same.
    global.darkLevel = drawn && !global.blackMarket;
}

// A secret of the run comes on one of three levels in a row: one time in three, then in two, then for certain.
bool isDue(bool made, int lastLevel) {
    // With a last level of 4, level 2 has three chances left, level 3 two and level 4 one. Level 1
    // would have four and is turned down.
    const int chancesLeft = lastLevel + 1 - global.currLevel;
    return !made && chancesLeft >= 1 && chancesLeft <= 3 && oneIn(chancesLeft);
}

void welcomePlayer() {
    oPlayer1* player = thePlayer();
    if (!player) return;
    // In a custom level the player stays where the level put him, even if there is an entrance.
    if (const auto* entrance = firstExactly<oEntrance>(); entrance && !global.customLevel) {
        player->x = entrance->x + 8;
        player->y = entrance->y + 8;
    }
    const bool special =
        std::ranges::any_of(levelFeatures(), [](const LevelFeature& feature) { return feature.isSet; });
    if (special && !isRoom(rLoadLevel)) player->alarm[oPlayer1::FIRST_FEATURE_MESSAGE] = 10;
}

void decorateBackdrop(const Area& area) {
    constexpr int SIDE = 32;
    for (int i = 0; i < 20; ++i) {
        // Where the area has extras of its own, they are used two times in three.
        const Picture extras = area.extras && rand(1, 3) < 3 ? area.extras : bgExtras;
        const Rect part = Rect{0, 0, SIDE - 1, SIDE - 1}.moved(SIDE * rand(0, 1), 0);
        // Drawn in a statement of its own, because C++ leaves open the order in which the
        // arguments of a call are evaluated, and two draws inside one call could change places.
        const int x = CELL * rand(1, 42);
        tiles().add(extras, part, x, CELL * rand(1, 33), BACKDROP_EXTRAS_LAYER);
    }
}

void postGuardsAtExits() {
    for (const oExit& door : all<oExit>()) {
        if (door.type == "Exit") spawn<oShopkeeper>(door.x, door.y).status = oShopkeeper::PATROL;
    }
}

void removeUnreachableTreasure() {
    for (oTreasure& treasure : all<oTreasure>()) {
        const auto* block = findAt<oSolid>(treasure.x, treasure.y);
        // Treasure that has ended up inside an invincible block, such as those of the border,
        // could not be dug out.
        if (block && block->invincible) treasure.destroy();
    }
}

}  // namespace

void scrInitLevel() {
    global.levelType = typeOfLevel(global.currLevel);
    // Lets each area have a dark level of its own, since decideDarkness refuses a second one while
    // this flag is set.
    if (startsAnArea(global.currLevel)) global.hadDarkLevel = false;

    // The lake and the city of gold have to be decided before this call, as both change the area.
    // scrLevelGen does not touch either flag.
    const Area area = currentArea();
    if (isLevel()) buildBorder(area);
    if (global.levelType == LEVEL_ICE) buildCatchingRow();
    if (area.backdrop) room().backdrop = area.backdrop;

    scrLevelGen();
    // Drawn before the rooms are built, so that the flag is settled while their builders run.
    global.cemetary = global.levelType == LEVEL_LUSH && oneIn(global.probCemetary);
    for (const oRoom& marker : all<oRoom>()) buildRoomAt(marker);

    decideDarkness();
    // Both secrets are drawn before scrEntityGen. The eye may come on levels 2 to 4, the market
    // entrance on 5 to 7.
    global.genUdjatEye = isDue(global.madeUdjatEye, 4);
    global.genMarketEntrance = isDue(global.madeMarketEntrance, 7);
    if (!isRoom(rTutorial) && !isRoom(rLoadLevel)) scrEntityGen();
    welcomePlayer();

    // Only now, since the placement goes by the pictures that the blocks were made with.
    scrSetupWalls(area.wallsEndY);
    if (global.graphicsHigh) decorateBackdrop(area);
    if (shopsAreHostile()) postGuardsAtExits();
    removeUnreachableTreasure();
    spreadLiquidSurfaces();
}

}  // namespace umberlok
