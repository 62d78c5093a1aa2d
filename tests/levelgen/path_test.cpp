/*
 * Draws thousands of room plans and checks how often they have a given property. shareOfPaths sets
 * up a new run, lets the test adjust it, calls scrLevelGen and asks a predicate about the result,
 * which the helpers read from global.roomPath, by column and then row. Rules that must hold in all
 * plans are compared with exactly 0 or 1, and odds with a tolerance.
 */
#include "levelgen/path.h"

#include <algorithm>

#include "levelgen/grid.h"
#include "support/scene.h"

namespace umberlok {
namespace {

// At a share of one half this gives a standard deviation of about 0.008, so a tolerance of 0.03 is
// nearly four of them.
constexpr int DRAWS = 4000;

// Draws many paths for a level, each for a new run, and tells on what share of them something held.
double shareOfPaths(
    int level, const std::function<bool()>& holds, const std::function<void()>& prepare = [] {}) {
    int times = 0;
    for (int i = 0; i < DRAWS; ++i) {
        // Clearing comes before the level is set, and prepare after both, so that a test can
        // override anything the generator reads.
        scrClearGlobals();
        global.currLevel = level;
        // Whole division makes areas of four levels: 1 to 4 give 0, and 5 gives 1.
        global.levelType = static_cast<LevelType>((level - 1) / 4);
        prepare();
        scrLevelGen();
        times += holds() ? 1 : 0;
    }
    return static_cast<double>(times) / DRAWS;
}

int roomsWith(RoomCode code) {
    int rooms = 0;
    for (const auto& column : global.roomPath) rooms += static_cast<int>(std::ranges::count(column, code));
    return rooms;
}

bool hasShop() {
    return roomsWith(ROOM_SHOP_RIGHT) + roomsWith(ROOM_SHOP_LEFT) > 0;
}

bool isOnPath(int column, int row) {
    const RoomCode code = global.roomPath[column][row];
    return code == ROOM_CORRIDOR || code == ROOM_DROP || code == ROOM_LANDING;
}

// Each row is crossed by path rooms to its one drop, and the last to the end room.
bool pathIsUnbroken() {
    // The walk starts in column 0. If row 0 drops in column 2, cells 0 to 2 must be path, and row
    // 1 is then entered in column 2. A row without a drop has to lead to the end room.
    int column = 0;
    for (int row = 0; row < GRID_ROWS; ++row) {
        int wayOut = global.endRoomX;
        for (int other = 0; other < GRID_COLUMNS; ++other) {
            if (global.roomPath[other][row] == ROOM_DROP) wayOut = other;
        }
        for (int on = std::min(column, wayOut); on <= std::max(column, wayOut); ++on) {
            if (!isOnPath(on, row)) return false;
        }
        column = wayOut;
    }
    return roomsWith(ROOM_DROP) == 3 && global.endRoomY == 3;
}

bool shopFacesThePath() {
    for (int row = 0; row < GRID_ROWS; ++row) {
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            const RoomCode code = global.roomPath[column][row];
            // Column 3 is tested first, as there is no column to its right to look up.
            if (code == ROOM_SHOP_RIGHT && (column == 3 || !isOnPath(column + 1, row))) return false;
            if (code == ROOM_SHOP_LEFT && (column != 3 || !isOnPath(2, row))) return false;
        }
    }
    return true;
}

TEST(Path, LeadsFromTheStartToTheEndPastPitsAndShops) {
    const Game game;
    for (const int level : {2, 5, 13}) {
        EXPECT_EQ(shareOfPaths(level, [] { return pathIsUnbroken() && shopFacesThePath(); }), 1) << level;
    }
}

TEST(Path, ShopsGrowRarerWithDepthAndEndWithTheMarket) {
    const Game game;
    EXPECT_EQ(shareOfPaths(1, hasShop), 0);
    // Level 2 has one wherever the walk leaves a site, and level N two times in N as often.
    constexpr double WITH_SITE = 0.645;
    // Odds of one in a million keep snake pits out of the plans, where they would shift the share
    // of shops.
    EXPECT_NEAR(shareOfPaths(2, hasShop, [] { global.probSnakePit = 1000000; }), WITH_SITE, 0.03);
    // 0.645 times 2/5 is 0.258, and for level 8 times 2/8 it is 0.161.
    EXPECT_NEAR(shareOfPaths(5, hasShop), WITH_SITE * 2 / 5, 0.03);
    EXPECT_NEAR(shareOfPaths(8, hasShop), WITH_SITE * 2 / 8, 0.03);
    EXPECT_EQ(shareOfPaths(6, hasShop, [] { global.genBlackMarket = global.madeBlackMarket = true; }), 0);
}

TEST(Path, TheMoaiComesByLevel12AndBeforeTheCraftOrTheLair) {
    const Game game;
    const auto hasMoai = [] { return roomsWith(ROOM_FEATURE) == 1; };
    // The odds are one in 13 minus the level: 4 at level 9, 2 at level 11 and 1 at level 12.
    EXPECT_NEAR(shareOfPaths(9, hasMoai), 1.0 / 4, 0.03);
    EXPECT_NEAR(shareOfPaths(11, hasMoai), 1.0 / 2, 0.03);
    EXPECT_EQ(shareOfPaths(12, hasMoai), 1);
    EXPECT_EQ(shareOfPaths(9, [] { return global.alienCraft || global.yetiLair; }), 0);

    const auto afterMoai = [] { global.madeMoai = true; };
    EXPECT_EQ(shareOfPaths(12, hasMoai, afterMoai), 0);
    // The craft is drawn first, at one in 10. The lair has one in 6 of the nine tenths left, which
    // is 0.15.
    EXPECT_NEAR(shareOfPaths(
                    10, [] { return global.alienCraft; }, afterMoai),
                1.0 / 10, 0.02);
    EXPECT_NEAR(shareOfPaths(
                    10, [] { return global.yetiLair; }, afterMoai),
                9.0 / 10 / 6, 0.02);
}

TEST(Path, TheGiantFishNeverLiesUnderTheExit) {
    const Game game;
    const auto fishIsElsewhere = [] {
        // Row 4 lies below the four rows of the path. The place under the exit must hold the first
        // special room, so the last one, which occurs once, is somewhere else.
        return roomsWith(ROOM_SPECIAL_LAST) == 1 && global.roomPath[global.endRoomX][4] == ROOM_SPECIAL_FIRST;
    };
    EXPECT_EQ(shareOfPaths(6, fishIsElsewhere, [] { global.lake = true; }), 1);
}

}  // namespace
}  // namespace umberlok
