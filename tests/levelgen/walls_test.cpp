/*
 * Builds small levels from text maps and spawned objects, runs scrSetupWalls over them, and checks
 * which pictures the blocks end up with, where trim appears and which blocks turn into oPushBlock.
 * A test makes its Scene first and spawns before the setup call, which works on what is there by
 * then.
 */
#include "levelgen/walls.h"

#include "pictures/terrain.h"
#include "support/scene.h"
#include "world/terrain/blocks.h"
#include "world/terrain/ice.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"
#include "world/terrain/trees.h"

namespace umberlok {
namespace {

constexpr int BOTTOM_LIMIT = 528;

// The cell must hold a Kind, since what findAt returns is used without a check.
template <class Kind = oSolid>
Picture pictureAt(int column, int row) {
    return findAt<Kind>(column * CELL, row * CELL)->picture;
}

TEST(Walls, BlocksShowTheEdgesThatLieOpen) {
    const Scene scene(R"(
        |#  |
        |# #|
        |   |
        |#  |
        |#  |)");
    // An L of ice and one of temple blocks.
    for (const Point at : {Point{0, 1}, {0, 2}, {1, 2}}) {
        spawn<oIce>((at.x + 4) * CELL, at.y * CELL);
        spawn<oTemple>((at.x + 7) * CELL, at.y * CELL);
    }
    // The limit falls on row 4: the brick at 0, 4 is expected plain although the map has nothing
    // beneath it, while the one at 0, 1 shows its open underside.
    scrSetupWalls(4 * CELL);

    const std::tuple<int, int, Picture> expected[] = {
        {0, 0, sBrick}, {0, 1, sBrickDown}, {2, 1, sCaveUp2},   {0, 3, sCaveUp},     {0, 4, sBrick},    {4, 1, sIceULR},
        {4, 2, sIceDL}, {5, 2, sIceUDR},    {7, 1, sTempleUp5}, {7, 2, sTempleDown}, {8, 2, sTempleUp8}};
    for (const auto& [column, row, picture] : expected) {
        EXPECT_EQ(pictureAt(column, row), picture) << column << ", " << row;
    }
}

TEST(Walls, GrassGrowsInTheOpenAndRoundTreesButNotOverWallsOrUnderWater) {
    const Scene scene("|    |\n|   w|");
    global.graphicsHigh = true;
    spawn<oTree>(CELL, CELL);
    spawn<oBrickSmooth>(2 * CELL, CELL);
    for (int column = 0; column < 4; ++column) spawn<oLush>(column * CELL, 2 * CELL);
    scrSetupWalls(BOTTOM_LIMIT);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(tiles().findAt(Depth::TRIM, column * CELL, CELL) != nullptr, column < 2) << column;
    }
}

TEST(Walls, APoolsSurfaceRunsOnUnderAnOverhang) {
    const Scene scene(R"(
        |# ###|
        |#ww~#|
        |#www#|
        |#####|)");
    scrSetupWalls(BOTTOM_LIMIT);
    // Only column 1 has open air above. Columns 2 and 3 lie under the overhang, so the surface has
    // to be carried along to them, into the lava too.
    spreadLiquidSurfaces();
    EXPECT_EQ(pictureAt<oWater>(2, 1), sWaterTop);
    EXPECT_EQ(pictureAt<oWater>(3, 1), sLavaTop);
    EXPECT_NE(pictureAt<oWater>(1, 2), sWaterTop);
}

TEST(Walls, OneRestingBlockInFourComesLooseButNeverAShopsWall) {
    constexpr int BLOCKS = 400;
    const Scene scene("| |");
    for (int x = 0; x < BLOCKS * CELL; x += CELL) {
        spawn<oBlock>(x, 1 * CELL);  // on nothing
        spawn<oBlock>(x, 3 * CELL).shopWall = true;
        spawn<oBrick>(x, 4 * CELL);
        spawn<oBlock>(x, 5 * CELL);
        spawn<oBrick>(x, 6 * CELL);
    }
    scrSetupWalls(BOTTOM_LIMIT);
    // 400 draws at one in four give 100 with a standard deviation near 8.7, so 25 is almost three
    // of them.
    EXPECT_NEAR(count<oPushBlock>(), BLOCKS / 4.0, 25);
    EXPECT_EQ(count<oPushBlock>() + count<oBlock>(), 3 * BLOCKS);
    for (const oPushBlock& block : all<oPushBlock>()) EXPECT_EQ(block.y, 5 * CELL);
}

}  // namespace
}  // namespace umberlok
