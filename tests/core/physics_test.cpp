/*
 * Checks movement to the pixel, from the probes that feel for solids up to the world step that
 * moves solids and their riders. Levels are drawn as text in tiles of sixteen pixels; a test then
 * sets places and speeds by hand and calls a single piece, such as a probe, moveTo or
 * gameStepEvent, or runs whole frames where the clock or a fall matters. Characters and test
 * bodies are placed by their middle, with a box reaching 5 pixels to the sides and 8 up and down,
 * while blocks are placed by their top left corner. The expected numbers follow from that.
 */
#include "core/game.h"
#include "core/physics/solid.h"
#include "core/physics/world_step.h"
#include "pictures/terrain.h"
#include "support/scene.h"
#include "world/terrain/blocks.h"
#include "world/terrain/push_block.h"

namespace umberlok {
namespace {

TEST(Probes, FeelTheLinesJustOutsideTheBox) {
    const Scene scene{R"(
        |  #    |
        |       |
        |    T L|
        |       |)"};
    auto& body = spawn<Body>(0, 0);
    body.setCollisionBounds(-5, -8, 5, 8);
    // Moves the one shared body and hands it back, so a line does not depend on where the line
    // before left it.
    const auto at = [&](double x, double y) -> const Body& {
        body.x = x;
        body.y = y;
        return body;
    };
    // The brick covers columns 32 to 47 and rows 0 to 15.
    EXPECT_TRUE(at(27, 8).isCollisionRight(1));
    EXPECT_TRUE(at(27, 8).isCollisionRight(2));
    // At x = 27 the box covers columns 22 to 31, so a probe of 1 looks at column 32, where the
    // brick starts. At 26 the same probe gets no further than column 31.
    EXPECT_FALSE(at(26, 8).isCollisionRight(1));
    EXPECT_TRUE(at(26, 8).isCollisionRight(2));
    EXPECT_TRUE(at(53, 19).isCollisionLeft(1)) << "the brick reaches the top five rows of the box";
    // At y = 19 the box covers rows 11 to 26 and shares rows 11 to 15 with the brick; at 18 it
    // gains row 10. The getId form wants that sixth row, the plain one does not.
    EXPECT_FALSE(at(53, 19).getIdCollisionLeft(1));
    EXPECT_TRUE(at(53, 18).getIdCollisionLeft(1)) << "and then six";
    EXPECT_TRUE(at(40, 24).isCollisionTop(1));
    EXPECT_FALSE(at(40, 25).isCollisionTop(1));
    EXPECT_TRUE(at(40, 25).isCollisionTop(2));

    // The ladder top covers columns 64 to 79 from row 32; the ladder columns 96 to 111.
    EXPECT_TRUE(at(72, 24).isCollisionPlatformBottom(1));
    EXPECT_FALSE(at(72, 24).isCollisionPlatform());
    // One pixel lower the box covers row 32 itself, so it is in the platform and no longer just
    // above it.
    EXPECT_TRUE(at(72, 25).isCollisionPlatform());
    EXPECT_TRUE(at(72, 40).isCollisionLadder()) << "a ladder top counts";
    // 93 + 3 = 96 is the ladder's first column, and 114 - 3 = 111 below is its last.
    EXPECT_TRUE(at(93, 40).isCollisionLadder());
    EXPECT_FALSE(at(92, 40).isCollisionLadder()) << "three pixels to either side of the origin, and no further";
    EXPECT_TRUE(at(114, 40).isCollisionLadder());
    EXPECT_FALSE(at(115, 40).isCollisionLadder());
    EXPECT_FALSE(at(100, 31).isCollisionLadder()) << "on the origin's row alone";

    EXPECT_TRUE(approximatelyZero(0.0999));
    // The limit itself is outside, on either side of zero.
    EXPECT_FALSE(approximatelyZero(0.1));
    EXPECT_FALSE(approximatelyZero(-0.1));
}

TEST(Mover, AFractionAddsAPixelOnEverySoManyFrames) {
    const Scene scene{"|#|"};
    // A leftover fraction f gives one pixel about every 1 / f frames: 0.3 gives one in three, so
    // 20 in sixty, while 0.7 and 0.75 give one on every frame. The sum 3 + 4e-16 is the next
    // double above 3, and so tiny a leftover must add nothing.
    const std::pair<double, int> pixelsInSixtyFrames[] = {
        {2.5, 150}, {-0.5, -30}, {0.7, 60}, {1.75, 120}, {0.3, 20}, {0.1, 6}, {3 + 4e-16, 180}, {0, 0},
    };
    for (const auto& [speed, expected] : pixelsInSixtyFrames) {
        int pixels = 0;
        // The clock is set by hand because it decides which frames get the extra pixel; no frame
        // is run.
        for (theGame()->time = 0; theGame()->time < 60; ++theGame()->time) pixels += pixelsThisFrame(speed);
        EXPECT_EQ(pixels, expected) << speed;
    }
}

TEST(Mover, OnlyCharactersPushBlocksAndLandOnPlatforms) {
    Scene scene{R"(
        |@ P #  |
        |##### T|
        |       |)"};
    auto& thing = spawn<Body>(8, 8);
    thing.setCollisionBounds(-5, -8, 5, 8);
    oPlayer1& player = scene.player();

    // The plain body goes first and stops with its side at 32, where the block still lies. The
    // player then pushes the block 16 pixels, up to the brick at 64, and stops behind it at 48 - 5
    // = 43.
    thing.moveTo(60, 0);
    player.moveTo(60, 0);
    EXPECT_EQ(thing.x, 27);
    EXPECT_EQ(player.x, 43);
    EXPECT_EQ(Scene::only<oMoveableSolid>().x, 48);

    for (Body* body : {&thing, static_cast<Body*>(&player)}) {
        body->x = 104;
        // From y = 5 the feet are at 13, three pixels above the platform at 16, so a step of 6
        // would cross its top.
        body->y = 5;
        body->moveTo(0, 6);
    }
    EXPECT_EQ(thing.y, 11);
    EXPECT_EQ(player.y, 8);
}

TEST(Mover, APushBlockGoesOnlyWhenNothingElseIsInTheWay) {
    for (const bool wall : {false, true}) {
        Scene scene{R"(
            |      |
            | @    |
            |      |)"};
        // The player's side meets the block below and the brick above, which the block can pass under.
        auto& block = spawn<oPushBlock>(29, 24);
        // The brick stops the player, and so it must keep the block still too; otherwise the block
        // would run ahead without its pusher.
        if (wall) spawn<oBrick>(29, 8);
        oPlayer1& player = scene.player();
        player.moveTo(4, 0);
        EXPECT_EQ(player.x, wall ? 24 : 28);
        EXPECT_EQ(block.x, wall ? 29 : 33);
    }
}

TEST(Mover, WorksInARoomWithoutAController) {
    Scene scene{"|@ #|"};
    theGame()->destroy();
    scene.run();
    ASSERT_FALSE(theGame());
    auto& body = spawn<Body>(8, 8);
    body.setCollisionBounds(-5, -8, 5, 8);
    int moved = 0;
    // With no theGame()->time to go by, a speed of 2.5 must still alternate between 2 and 3
    // pixels, which makes 10 in four frames whichever comes first. Resetting x keeps the steps
    // from adding up.
    for (int frame = 0; frame < 4; ++frame) {
        body.x = 8;
        body.moveTo(2.5, 0);
        moved += toPixel(body.x) - 8;
        scene.run();
    }
    EXPECT_EQ(moved, 10) << "half a pixel on every second frame";
    EXPECT_TRUE(body.isCollisionRight(20));
}

TEST(SinkingStack, LowersEveryBlockAboveButNotItself) {
    const Scene scene{"| |"};
    auto& bottom = spawn<oPushBlock>(0, 32);
    const auto& twin = spawn<oPushBlock>(0, 32);  // two in one place must not lower each other
    const auto& middle = spawn<oPushBlock>(0, 16);
    const auto& top = spawn<oPushBlock>(0, 0);
    const auto& aside = spawn<oPushBlock>(16, 16);
    // The drop is handed from block to block up the stack, 0.05 pixels each. The top one moves by
    // 0.05 as well and not by a sum, and the neighbour at the side is not part of the stack.
    bottom.scrMoveableSolidRecurseDrop();
    EXPECT_EQ(bottom.y, 32);
    EXPECT_EQ(twin.y, 32);
    EXPECT_DOUBLE_EQ(middle.y, 16.05);
    EXPECT_DOUBLE_EQ(top.y, 0.05);
    EXPECT_EQ(aside.y, 16);
}

TEST(WorldStep, AMovingSolidCarriesItsRiderAndStopsAtOneWhoIsPinned) {
    Scene scene{R"(
        | @   |
        |    #|)"};
    auto& solid = spawn<oMovingSolid>(16, 16);
    solid.picture = sBlock;
    solid.viscidTop = true;
    solid.xVel = 2;
    oPlayer1& player = scene.player();
    gameStepEvent();
    EXPECT_EQ(player.x, 26);

    // The solid now comes from the left at 18 and pushes the player to 64 - 5 = 59, against the
    // brick. The player's other side is then at 54, so the solid stops at 54 - 16 = 38.
    player.x = 45;
    player.y = 24;
    for (int i = 0; i < 30; ++i) gameStepEvent();
    EXPECT_EQ(player.x, 59);
    EXPECT_EQ(solid.x, 38);
}

TEST(WorldStep, OfTwoSolidsUnderTheFeetOnlyOneCarries) {
    Scene scene{R"(
        | @  |
        |    |)"};
    // The player's feet cover columns 19 to 28 and so rest on both solids, which meet at column
    // 24. Carried by each, the player would move 2 pixels a step.
    for (const double x : {8, 24}) {
        auto& solid = spawn<oMovingSolid>(x, 16);
        solid.picture = sBlock;
        solid.viscidTop = true;
        solid.xVel = 1;
    }
    gameStepEvent();
    EXPECT_EQ(scene.player().x, 25);
    gameStepEvent();
    EXPECT_EQ(scene.player().x, 26);
}

TEST(WorldStep, ARisingSolidLiftsItsRiderUntilTheHeadMeetsACeiling) {
    Scene scene{R"(
        |     |
        |  #  |
        |     |
        |  @  |
        |     |)"};
    auto& lift = spawn<oMovingSolid>(32, 64);
    lift.picture = sBlock;
    lift.yVel = -1;
    oPlayer1& player = scene.player();
    // The lift needs 16 of these steps, from 64 to 48, to bring the head from row 48 to the
    // brick's underside at 32. The rest must change nothing.
    for (int i = 0; i < 20; ++i) gameStepEvent();
    EXPECT_EQ(player.y, 40) << "the head touches the brick";
    EXPECT_EQ(lift.y, 48);

    // One who jumps into its underside loses the rest of the jump.
    player.y = 72;
    // At y = 72 the head is at 64, right against the underside of the lift, which has its top at
    // 48.
    player.jumpTime = 3;
    player.yVel = -3.5;
    gameStepEvent();
    EXPECT_EQ(player.yVel, -2);
    EXPECT_EQ(player.jumpTime, oPlayer1::jumpTimeTotal);
    EXPECT_EQ(lift.y, 47);
}

TEST(WorldStep, TheClockStartsAgainAfterAHundredMillionFrames) {
    Scene scene{"|@|"};
    theGame()->time = 99999999;
    std::vector<int> times;
    for (int i = 0; i < 3; ++i) {
        scene.run();
        times.push_back(theGame()->time);
    }
    // The hundred millionth frame is still shown as such, and the clock starts again on the one
    // after.
    EXPECT_EQ(times, (std::vector<int>{100000000, 0, 1}));
}

TEST(WorldStep, APushBlockFallsWithOneThud) {
    Scene scene{R"(
        |P|
        | |
        | |
        |#|)"};
    scene.run(40);
    EXPECT_EQ(Scene::only<oMoveableSolid>().y, 32);
    EXPECT_EQ(scene.timesHeard(sndThud), 1);
}

}  // namespace
}  // namespace umberlok
