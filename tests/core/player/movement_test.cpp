/*
 * Pins down how the player walks, jumps, climbs, hangs and looks, often by comparing positions
 * frame by frame. A typical test builds a Scene from a map, calls settle to let the player come to
 * rest and to set the clock, and then uses trace to hold a key and collect the path, or reaches to
 * wait for a state. Expected numbers follow from the map: cells are 16 pixels wide, and the
 * player's centre rests 8 pixels above a floor and 5 from a wall it touches.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/player/gear.h"
#include "pictures/player.h"
#include "pictures/terrain.h"
#include "support/scene.h"
#include "world/effects/web.h"
#include "world/items/arrow.h"
#include "world/items/ball_and_chain.h"
#include "world/terrain/blocks.h"
#include "world/terrain/ice.h"
#include "world/terrain/push_block.h"
#include "world/terrain/trees.h"

namespace umberlok {
namespace {

using testing::ElementsAre;
using Path = std::vector<double>;

constexpr std::string_view HALL = R"(
    |                    |
    |                    |
    |                    |
    |        @           |
    |####################|)";

// The middle of the ladder is at x 40. Its foot is on the floor at 96 and its top passes through a
// floor at 32, where the player's centre stands at 24.
constexpr std::string_view LADDER = R"(
    |     |
    |     |
    |##T##|
    |  L  |
    |  L  |
    |  L@ |
    |#####|)";

// A speed's fraction adds a pixel on the frames whose number 1 / fraction divides, so a path depends on the clock.
void settle(Scene& scene, int numberOfNextFrame = 1) {
    scene.run(2);
    // Set to one less, so that the next frame run carries the number asked for. Starting from 3, a
    // jump's speed of 2.5 falls on frame 8, which 1 / 0.5 = 2 divides, and so moves 3 pixels.
    theGame()->time = numberOfNextFrame - 1;
}

// How far right, or up, the player has come after each frame. The keys are let go after the first few.
Path trace(Scene& scene, int key, int framesHeld, int frames, bool upward = false) {
    // y grows downward, so its sign is turned to make the way up positive.
    const auto place = [&] { return upward ? -scene.player().y : scene.player().x; };
    const double start = place();
    Path path;
    scene.press(key);
    for (int i = 0; i < frames; ++i) {
        // A framesHeld beyond frames, such as 99, keeps the key down throughout, which is why the
        // key is released once more after the loop.
        if (i == framesHeld) scene.release(key);
        scene.run();
        path.push_back(place() - start);
    }
    scene.release(key);
    return path;
}

bool reaches(Scene& scene, oPlayer1::State state, int frames = 60) {
    return scene.runUntil([&] { return scene.player().state == state; }, frames);
}

// A one-way platform with nothing else to it.
class Plank : public oPlatform {};
DEFINE_KIND(Plank, oPlatform).picture(sBlock);

}  // namespace

// The first two frames of a press bring no speed. Let go at 3, the player slides 2 and then 1 more
// pixel at speeds of 1.8 and 1.08, and the fractions left after that add nothing.
TEST(Walking, StartsOnTheThirdFrameAndSlidesToAStop) {
    Scene scene{HALL};
    settle(scene);
    // Speeds: 0, 0, 1.8, 2.88, 3, 3, and then six tenths of the last.
    EXPECT_THAT(trace(scene, Key::Right, 6, 10), ElementsAre(0, 0, 2, 5, 8, 11, 13, 14, 14, 14));
    scene.run(4);
    EXPECT_EQ(scene.player().state, oPlayer1::STANDING);

    EXPECT_GE(trace(scene, Key::Left, 2, 10).back(), -1) << "a tap only turns the player";
    EXPECT_EQ(scene.player().facing, LEFT);
}

// The gap is a single cell, from 80 to 96. A runner passes it at 6 pixels a frame and stays at
// height 8, while a walker at 3 falls in.
TEST(Walking, RunningCrossesAGapThatSwallowsAWalker) {
    for (const bool running : {true, false}) {
        Scene scene{R"(
            |@            |
            |##### #######|
            |##### #######|
            |#############|)"};
        settle(scene);
        if (running) scene.press(Key::Run);
        // Speeds when running: 0.098, which is dropped, twice; 3.038, and then the limit.
        const Path path = trace(scene, Key::Right, 99, 32);
        if (running) {
            EXPECT_THAT(Path(path.begin(), path.begin() + 6), ElementsAre(0, 0, 3, 9, 15, 21));
            EXPECT_EQ(path.back(), 3 + 29 * 6);
        }
        EXPECT_EQ(scene.player().y == 8, running);
    }
}

TEST(Walking, TheRunToggleRunsWithTheKeyUpUntilItIsPressedAgain) {
    for (const bool enabled : {true, false}) {
        Scene scene{HALL};
        global.toggleRunEnabled = enabled;
        // The run key is up while Right is held. With the toggle on, the first tap leaves the
        // player running at 6 and the second brings back 3. With it off, a tap changes nothing.
        scene.tap(Key::Run);
        scene.hold(Key::Right, 6);
        EXPECT_EQ(scene.player().xVel, enabled ? 6 : 3);
        scene.tap(Key::Run);
        scene.hold(Key::Right, 6);
        EXPECT_EQ(scene.player().xVel, 3);
    }
}

TEST(Walking, ClimbsAStepOfFivePixelsButNotOfSix) {
    for (const int height : {5, 6}) {
        Scene scene{HALL};
        // The block sticks out of the floor at 64 by its height. Five pixels lift the player from
        // 56 to 51, while at six the side at 160 stops the centre at 155.
        spawn<oBlock>(160, 64 - height);
        scene.hold(Key::Right, 12);
        EXPECT_EQ(scene.player().y, height == 5 ? 51 : 56);
        EXPECT_EQ(scene.player().x > 155, height == 5);
    }
}

TEST(Walking, PushesABlockAPixelEverySecondFrame) {
    Scene scene{R"(
        | @P   |
        |######|)"};
    // At 27 the player's right side touches the block at 32, so no frames are spent walking up to
    // it.
    scene.player().x = 27;
    settle(scene);
    EXPECT_THAT(trace(scene, Key::Right, 6, 6), ElementsAre(0, 1, 1, 2, 2, 3));
    EXPECT_EQ(Scene::only<oPushBlock>().x, 35);
    // The pictures face left and are mirrored for the right, so the Left one is expected although
    // the push goes right.
    EXPECT_EQ(scene.player().picture, sPushLeft);
}

TEST(Walking, CrawlsAtUnderOnePixelAFrame) {
    Scene scene{HALL};
    settle(scene);
    scene.press(Key::Down);
    // Speeds: 0, 0, 0.6, 0.72, 0.744 and so on towards 0.75.
    EXPECT_THAT(trace(scene, Key::Right, 99, 7), ElementsAre(0, 0, 0, 1, 2, 3, 4));
    EXPECT_EQ(scene.player().state, oPlayer1::DUCKING);
    EXPECT_EQ(scene.player().picture, sCrawlLeft);
}

// One frame of Down takes a speed of 4 to 0.64, whichever way it goes. A direction key keeps it
// up, at 4.018, but only together with downToRun, as the last row shows.
TEST(Walking, ASlideOnTheKneesDiesOutUnlessDownRuns) {
    struct Case {
        double speed;
        int key;  // 0: none
        bool downToRun;
        double after;
    };
    for (const auto& [speed, key, downToRun, after] : {
             Case{4, 0, true, 0.64},
             Case{-4, 0, true, -0.64},
             Case{4, Key::Right, true, 4.018},
             Case{-4, Key::Left, true, -4.018},
             Case{4, Key::Right, false, 0.64},
         }) {
        Scene scene{HALL};
        global.downToRun = downToRun;
        settle(scene);
        scene.player().xVel = speed;
        if (key) scene.press(key);
        scene.hold(Key::Down, 1);
        EXPECT_EQ(scene.player().state, oPlayer1::DUCKING);
        EXPECT_DOUBLE_EQ(scene.player().xVel, after) << speed << " " << key << " " << downToRun;
    }
}

// One frame without keys leaves six tenths of the speed with the shoes, as on common ground, but
// 98 hundredths on bare ice: 2 * 0.6 = 1.2 and 2 * 0.98 = 1.96.
TEST(Walking, IceIsSlipperyWithoutSpikeShoes) {
    for (const bool shod : {false, true}) {
        Scene scene{"|@|"};
        spawn<oIce>(0, 16);
        global.hasSpikeShoes = shod;
        settle(scene);
        scene.player().xVel = 2;
        scene.run();
        EXPECT_DOUBLE_EQ(scene.player().xVel, shod ? 1.2 : 1.96);
    }
}

TEST(Walking, TheBallStopsThePlayerAtTheEndOfItsChain) {
    Scene scene{HALL};
    const auto& ball = spawn<oBall>(90, 56);
    settle(scene);
    // Forty pixels is as far as the chain reaches. Without it the third frame would already bring
    // 2 pixels.
    scene.player().x = ball.x + 40;
    EXPECT_THAT(trace(scene, Key::Right, 3, 3), ElementsAre(0, 0, 0));
}

TEST(Walking, AFallEndsInASwingUnderABallThatIsStuck) {
    Scene scene{"|   @|"};
    auto& player = scene.player();
    auto& ball = spawn<oBall>(40, 8);
    // The ball is put back and made active before each frame, so that it acts as if stuck. There
    // is no floor, and only the chain can keep y under 8 + 48 = 56 and the fall timer at 0.
    for (int i = 0; i < 90; ++i) {
        ball.placeAt(40, 8);
        ball.makeActive();
        scene.run();
    }
    EXPECT_NEAR(player.x, 40, 2) << "swung in from 16 pixels away";
    EXPECT_LT(player.y, 8 + 3 * CELL);
    EXPECT_EQ(player.fallTimer, 0);
}

TEST(Jumping, HoldingTheButtonJumpsHigherThanATap) {
    Scene scene{HALL};
    // The expected path holds only from frame number 3. In the ninth frame, number 11, the speed
    // of 0.4 adds no pixel, so the path stays at 26.
    settle(scene, 3);
    // Speeds: 4, 3.9, 3.7, 3.4, 3, 2.5, 1.9, 1.2 and 0.4 up, and then 0.5, 1.5 and so on down.
    EXPECT_THAT(trace(scene, Key::Jump, 99, 17, true),
                ElementsAre(4, 8, 12, 16, 19, 22, 24, 26, 26, 25, 24, 21, 18, 13, 8, 1, 0));
    settle(scene);
    // Let go after one frame, the jump has gained 14 pixels after five frames, where the held one
    // has 19.
    EXPECT_THAT(trace(scene, Key::Jump, 1, 5, true), ElementsAre(4, 8, 11, 13, 14));
    EXPECT_EQ(scene.timesHeard(sndJump), 2);
}

// The underside of the ceiling is at 32 and the player's head starts at 48, so the way up ends
// after 16 pixels.
TEST(Jumping, BouncesDownOffTheCeiling) {
    Scene scene{R"(
        |     |
        |  #  |
        |     |
        |  @  |
        |#####|)"};
    settle(scene, 3);
    // Up 4, 3.9, 3.7 and 3.4; then a third of that downward, and gravity from four tenths on.
    EXPECT_THAT(trace(scene, Key::Jump, 99, 7, true), ElementsAre(4, 8, 12, 16, 15, 13, 11));
    EXPECT_EQ(scene.player().state, oPlayer1::FALLING);
}

TEST(Jumping, LandsOnAPlatformAndDropsThroughItWithDown) {
    Scene scene{R"(
        |     |
        |  @  |
        |     |
        |     |
        |     |
        |#####|)"};
    // Its top at 48 holds the player at 48 - 8 = 40. The floor is at 80, hence 72 at the end.
    spawn<Plank>(32, 48);
    auto& player = scene.player();
    ASSERT_TRUE(reaches(scene, oPlayer1::STANDING));
    EXPECT_EQ(player.y, 40);

    scene.hold(Key::Down, 1);
    EXPECT_EQ(player.state, oPlayer1::FALLING);
    EXPECT_EQ(player.y, 42) << "a pixel into it, and then a pixel of the fall";
    ASSERT_TRUE(reaches(scene, oPlayer1::STANDING)) << "inside it, nothing holds the player up";
    EXPECT_EQ(player.y, 72);
}

TEST(Jumping, ShoesSetTheSpeedOfTakeOff) {
    // Pointers to members let one body test both kinds of shoes. Without them a jump takes off at
    // 4.
    for (const auto& [shoes, speed] : {std::pair{&Global::hasSpringShoes, -6}, {&Global::hasLeapkins, -10}}) {
        Scene scene{HALL};
        global.*shoes = true;
        settle(scene);
        scene.tap(Key::Jump);
        EXPECT_EQ(scene.player().yVel, speed);
    }
}

TEST(Jumping, ASecondPressSpreadsTheCapeOrFiresTheJetpack) {
    for (const bool cape : {true, false}) {
        Scene scene{HALL};
        (cape ? global.hasCape : global.hasJetpack) = true;
        settle(scene);
        scene.tap(Key::Jump);
        // The button is up for these two frames in the air, so that the hold counts as a second
        // press.
        scene.run(2);
        scene.hold(Key::Jump, 8);
        if (cape) {
            EXPECT_TRUE(isCapeOpen());
            EXPECT_NEAR(scene.player().yVel, 1, 0.05);
            ASSERT_TRUE(reaches(scene, oPlayer1::STANDING));
            EXPECT_FALSE(isCapeOpen());
        } else {
            EXPECT_EQ(scene.player().yVel, -3);
            EXPECT_EQ(scene.player().jetpackFuel, 42);
        }
    }
}

TEST(Jumping, KicksOffInWaterAndInWebs) {
    Scene scene{R"(
        |#w#|
        |#w#|
        |#w#|
        |###|)"};
    auto& player = spawn<oPlayer1>(24, 40);
    scene.run(2);
    EXPECT_TRUE(player.swimming);
    scene.tap(Key::Jump);
    EXPECT_DOUBLE_EQ(player.yVel, -7 * 0.9);

    // x 104 lies to the right of the map's three columns and so out of the water, which leaves the
    // web as the only thing to kick off from. The kick costs the web one of its life.
    player.placeAt(104, 40);
    player.yVel = 0;
    const auto& web = spawn<oWeb>(96, 32);
    const double strength = web.life;
    scene.run(2);
    scene.tap(Key::Jump);
    EXPECT_EQ(web.life, strength - 1);
    EXPECT_NEAR(player.yVel, -1.2, 0.06);
}

TEST(Climbing, ALadderIsGrabbedWithinThreePixelsOfItsMiddle) {
    for (const int offset : {3, 4}) {
        Scene scene{LADDER};
        // Three pixels off, Up grabs the ladder and draws the player to its middle. At four the
        // player stays at 44.
        scene.player().x = 40 + offset;
        settle(scene);
        scene.hold(Key::Up, 3);
        EXPECT_EQ(scene.player().state == oPlayer1::CLIMBING, offset == 3);
        EXPECT_EQ(scene.player().x, offset == 3 ? 40 : 44);
    }
}

TEST(Climbing, AJumpOffTheLadderLeavesItAloneForFiveFrames) {
    Scene scene{LADDER};
    auto& player = scene.player();
    player.x = 40;
    scene.press(Key::Up);
    ASSERT_TRUE(reaches(scene, oPlayer1::CLIMBING, 2));
    scene.run(4);
    // Up is still held, so the player would take the ladder again at once if it were not left
    // alone for five frames.
    scene.tap(Key::Jump);
    ASSERT_EQ(player.state, oPlayer1::JUMPING);
    int frames = 0;
    while (player.state != oPlayer1::CLIMBING && frames < 20) {
        scene.run();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(player.x, 40);
}

TEST(Climbing, GoesUpThroughTheFloorAndDownAgain) {
    Scene scene{LADDER};
    auto& player = scene.player();
    player.x = 40;
    scene.hold(Key::Up, 80);
    // Climbing alone ends with the centre a little below the top of the floor at 32, and it takes
    // a jump to stand on it at 24.
    EXPECT_LE(player.y, 39);
    EXPECT_GE(player.y, 37);

    scene.hold(Key::Jump, 10);
    ASSERT_TRUE(reaches(scene, oPlayer1::STANDING));
    EXPECT_EQ(player.y, 24);

    scene.hold(Key::Down, 20);
    EXPECT_EQ(player.state, oPlayer1::CLIMBING);
    EXPECT_NEAR(player.yVel, 0.9, 0.001);
    scene.hold(Key::Down, 60);
    EXPECT_EQ(player.y, 88);
    EXPECT_TRUE(player.isOnGround());
}

TEST(Hanging, CatchesALedgeTwoCellsUpAndJumpsOntoIt) {
    Scene scene{R"(
        |      |
        |      |
        |  ####|
        | @####|
        |######|)"};
    settle(scene);
    scene.press(Key::Right);
    scene.hold(Key::Jump, 14);
    ASSERT_EQ(scene.player().state, oPlayer1::HANGING);
    // The ledge and its wall meet at (32, 32), so the hanging player is five pixels beside that
    // corner and eight below it.
    EXPECT_EQ((Point{scene.player().x, scene.player().y}), (Point{27, 40}));

    scene.run(5);
    // Right has been held all along and carries the player over the ledge once the jump has lifted
    // it.
    scene.tap(Key::Jump);
    EXPECT_EQ(scene.player().yVel, -5);
    scene.run(15);
    EXPECT_EQ(scene.player().y, 24);
}

// The wall offers no edge within reach, so with the same key held the hang depends on hasGloves
// alone.
TEST(Hanging, ABareWallNeedsGloves) {
    for (const bool gloves : {false, true}) {
        Scene scene{R"(
            |  #|
            |  #|
            | @#|
            |  #|
            |  #|
            |###|)"};
        global.hasGloves = gloves;
        scene.hold(Key::Right, 20);
        EXPECT_EQ(scene.player().state == oPlayer1::HANGING, gloves);
    }
}

TEST(Hanging, ATrunkGivesAHoldAnywhere) {
    Scene scene{R"(
        |   |
        |   |
        | @ |
        |   |
        |   |
        |###|)"};
    for (int row = 0; row < 5; ++row) spawn<oTree>(32, row * CELL);
    scene.hold(Key::Right, 20);
    EXPECT_EQ(scene.player().state, oPlayer1::HANGING);
}

TEST(Hanging, LettingGoWithDownKeepsTheHandsOffForFiveFramesOrTenWithGloves) {
    for (const bool gloves : {false, true}) {
        std::string map;
        // The player is in the third of ten rows and the floor in the last, so that even after the
        // longer wait there is trunk beside the falling player.
        for (int row = 0; row < 10; ++row) map += row == 2 ? "| @ |\n" : row == 9 ? "|###|\n" : "|   |\n";
        Scene scene{map};
        for (int row = 0; row < 9; ++row) spawn<oTree>(32, row * CELL);
        global.hasGloves = gloves;
        auto& player = scene.player();
        scene.press(Key::Right);
        ASSERT_TRUE(reaches(scene, oPlayer1::HANGING, 20));

        scene.press(Key::Down);
        // Down with Jump lets go. Right stays pressed throughout, so that the hands close again as
        // soon as they may.
        scene.hold(Key::Jump, 1);
        scene.release(Key::Down);
        ASSERT_EQ(player.state, oPlayer1::FALLING);
        EXPECT_EQ(player.yVel, -1) << "the hands push off";
        // The count runs out in the fifth frame after, or the tenth, and the hands close in the next.
        int frames = 0;
        while (player.state != oPlayer1::HANGING && frames < 30) {
            scene.run();
            ++frames;
        }
        EXPECT_EQ(frames, gloves ? 11 : 6);
        // The new hold is at a multiple of 8, not at whatever height the fall has reached.
        EXPECT_EQ(std::fmod(player.y, 8), 0);
    }
}

TEST(Hanging, AnArrowShotIntoAWallGivesAHold) {
    for (const Facing side : {LEFT, RIGHT}) {
        Scene scene{R"(
            |#     #|
            |#     #|
            |#     #|
            |#     #|
            |#  @  #|
            |#######|)"};
        auto& player = scene.player();
        auto& arrow = spawn<oArrow>(56, 36);
        // This is 1 + 61 * 0.2, the speed gained by 61 frames of drawing.
        arrow.xVel = 13.2 * sign(side);  // from a fully drawn bow
        ASSERT_TRUE(scene.runUntil([&] { return arrow.stuck; }, 10));

        // The inner sides of the walls are 40 pixels from the middle, at 16 and 96. 35 pixels put
        // the player's side against the wall at the arrow's height, and no direction key is held.
        player.placeAt(56 + 35 * sign(side), arrow.y);
        player.facing = side;
        ASSERT_TRUE(reaches(scene, oPlayer1::HANGING, 10));
        scene.run(10);
        EXPECT_EQ(player.state, oPlayer1::HANGING);
    }
}

TEST(Hanging, CrawlingOverAnEdgeEndsInAHangFacingTheWall) {
    for (const Facing way : {LEFT, RIGHT}) {
        Scene scene{R"(
            |     |
            |  @  |
            |  #  |
            |     |)"};
        settle(scene);
        scene.press(Key::Down);
        scene.press(way == LEFT ? Key::Left : Key::Right);
        ASSERT_TRUE(reaches(scene, oPlayer1::HANGING));
        scene.run(5);
        EXPECT_EQ(scene.player().state, oPlayer1::HANGING);
        // The block reaches from 32 to 48, and five pixels beyond its sides give 27 and 53.
        EXPECT_EQ((Point{scene.player().x, scene.player().y}), (Point{way == LEFT ? 27.0 : 53.0, 40}));
        EXPECT_EQ(scene.player().facing, opposite(way));

        // Down is still held, so this jump lets go instead of taking off.
        scene.tap(Key::Jump);
        EXPECT_EQ(scene.player().state, oPlayer1::FALLING);
    }
}

TEST(Looks, EachHasItsOwnPictures) {
    Scene scene{HALL};
    settle(scene);
    EXPECT_EQ(scene.player().picture, sStandLeft);
    global.isDamsel = true;
    scene.hold(Key::Right, 4);
    EXPECT_EQ(scene.player().picture, sDamselRunL);
    // isDamsel stays set, so this also shows that isTunnelMan wins when both are.
    global.isTunnelMan = true;
    scene.hold(Key::Jump, 2);
    EXPECT_EQ(scene.player().picture, sTunnelJumpL);
}

// The player faces right in both maps, so the picture depends on the side of the drop and not on
// where the player looks.
TEST(Looks, TeetersOnlyOverADropToTheLeft) {
    for (const bool dropOnLeft : {true, false}) {
        Scene scene{dropOnLeft ? R"(
            |     |
            |  @  |
            |  ###|)"
                               : R"(
            |     |
            |  @  |
            |###  |)"};
        auto& player = scene.player();
        player.x = dropOnLeft ? 33 : 46;  // a few pixels over the edge, facing right
        ASSERT_TRUE(reaches(scene, oPlayer1::STANDING));
        EXPECT_EQ(player.picture, dropOnLeft ? sWhoaLeft : sStandLeft);
        if (dropOnLeft) {
            EXPECT_EQ(player.animationSpeed, 0.6);
        }
    }
}

TEST(Looks, AFallShowsFromItsThirdStep) {
    Scene scene{R"(
        |@   |
        |#   |
        |    |
        |    |)"};
    auto& player = scene.player();
    ASSERT_TRUE(reaches(scene, oPlayer1::STANDING));
    // Puts the player past the only block, which ends at 16, so that the fall begins with the next
    // frame.
    player.x = 40;
    std::vector<Picture> shown;
    for (int i = 0; i < 3; ++i) {
        scene.run();
        shown.push_back(player.picture);
    }
    EXPECT_THAT(shown, ElementsAre(sStandLeft, sStandLeft, sFallLeft));
}

TEST(Looks, ASwingRunsAtFullSpeedFromItsSecondFrame) {
    Scene scene{HALL};
    settle(scene);
    auto& player = scene.player();
    scene.press(Key::Attack);
    std::vector<double> frames;
    for (int i = 0; i < 3; ++i) {
        scene.run();
        frames.push_back(player.frame);
    }
    EXPECT_EQ(player.picture, sAttackLeft);
    EXPECT_THAT(frames, ElementsAre(0.6, 1.6, 2.6));
}

TEST(Looks, TheJetpackIsWornBehindAndShowsItsBackOnALadder) {
    // Returns the place in the draw list along with the drawing, since what comes later covers
    // what came before. It throws when the picture is missing, so that the test fails there.
    const auto drawn = [](Picture picture) {
        const auto& commands = runtime().drawList().commands;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto* draw = std::get_if<PictureDraw>(&commands[i]);
            if (draw && draw->picture == picture) return std::pair{i, *draw};
        }
        throw std::runtime_error("not drawn");
    };
    for (const Facing side : {RIGHT, LEFT}) {
        Scene scene{HALL};
        global.hasJetpack = true;
        scene.player().facing = side;
        scene.run(2);
        const auto [figureAt, figure] = drawn(sStandLeft);
        const auto [packAt, pack] = drawn(side == RIGHT ? sJetpackRight : sJetpackLeft);
        EXPECT_LT(packAt, figureAt);
        EXPECT_EQ(pack.x - figure.x, side == RIGHT ? -4 : 4);
        EXPECT_EQ(pack.y - figure.y, -1);
        EXPECT_EQ(figure.style.xScale, side == RIGHT ? -1 : 1);
    }

    Scene scene{LADDER};
    global.hasJetpack = true;
    scene.player().x = 40;
    scene.hold(Key::Up, 3);
    ASSERT_EQ(scene.player().state, oPlayer1::CLIMBING);
    const auto [figureAt, figure] = drawn(scene.player().picture);
    const auto [packAt, pack] = drawn(sJetpackBack);
    // On the ladder the player's back is turned to the viewer, so the pack is drawn over the
    // figure and without an offset.
    EXPECT_GT(packAt, figureAt);
    EXPECT_EQ(pack.x, figure.x);
    EXPECT_EQ(pack.y, figure.y);
}

TEST(Peering, MovesTheViewAfterASecondAndNeverLosesThePlayer) {
    std::string shaft;
    for (int row = 0; row < 40; ++row) shaft += row == 19 ? "|@|\n" : row == 20 ? "|#|\n" : "| |\n";
    Scene scene{shaft};
    settle(scene);
    scene.hold(Key::Up, 60);
    const double highest = view().y;
    scene.run();
    scene.press(Key::Down);
    // The view stays still for 31 frames of Down, and the 32nd moves it by 4.
    scene.run(31);
    EXPECT_EQ(view().y, highest);
    scene.run();
    EXPECT_EQ(view().y, highest + 4);
    scene.run(60);
    // The view comes to rest where the player is borderY below its upper edge, so more frames of
    // Down cannot push the player out of sight.
    EXPECT_EQ(view().y, scene.player().y - view().borderY);
}

}  // namespace umberlok
