/*
 * These tests drive the whole game frame by frame, from start-up through play to the end of a run.
 * Most build a small level from a text map, set the global state by hand, run a number of frames
 * and then check messages, sounds, pictures or counts. Those that need a particular system,
 * display or room start a Game directly.
 */
#include "core/game.h"

#include <gmock/gmock.h>

#include "core/input/buttons.h"
#include "core/level.h"
#include "core/physics/solid.h"
#include "creatures/cave/ghost.h"
#include "pictures/terrain.h"
#include "support/scene.h"
#include "support/screen.h"
#include "world/doors.h"
#include "world/items/carried.h"

namespace umberlok {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr std::string_view LEDGE = R"(
    |     |
    |  @  |
    |#####|)";

TEST(StartUp, FitsTheScreenAndTheWindowToTheDisplay) {
    // The expected widths fit 240 times the display's aspect ratio, held between 320 and 450. A
    // display of 1920 by 1080 gives 426.7, rounded to 427; 2000 by 1000 would give 480 and gets
    // 450; 1280 by 1024 would give 300 and gets 320. Only those last two have a touch inset. The
    // window stays 800 wide and follows the display's shape.
    const struct {
        Size display;
        int width;
        double insetH, insetV;
        int windowHeight;
    } cases[]{
        {{1920, 1080}, 427, 0, 0, 450},     {{1024, 768}, 320, 0, 0, 600},     {{1500, 800}, 450, 0, 0, 427},
        {{2000, 1000}, 450, 16.25, 0, 400}, {{1280, 1024}, 320, 0, 78.4, 640},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.display.width);
        const Game game({.display = each.display});
        EXPECT_EQ(window().screen, (Size{each.width, 240}));
        EXPECT_EQ(window().size, (Size{800, each.windowHeight}));
        // This centres a part 320 wide on the screen: a width of 427 leaves 53.5 on each side.
        EXPECT_EQ(global.room_offset, (each.width - 320) / 2.0);
        EXPECT_EQ(global.touchCorrectionH, each.insetH);
        EXPECT_EQ(global.touchCorrectionV, each.insetV);
    }
}

TEST(Jumping, IsTwiceAsStrongByTouchAndByTheJumpKeyOfAPhone) {
    for (const auto system : {SystemFacts::Desktop, SystemFacts::Android}) {
        SCOPED_TRACE(system);
        Game game({.type = system});
        game.session.enterRoom(Room{.name = std::string(rSun.name),
                                    .placements = {{&kindOf<oPlayer1>(), {160, 100}}, {&kindOf<oGame>()}}});
        const oPlayer1& player = game.player();
        game.hold(TOUCH_JUMP_KEY, 1);
        EXPECT_EQ(player.initialJumpAcc, -4);
        game.run();
        EXPECT_EQ(player.initialJumpAcc, -4) << "kept until another jump";
        game.hold(Key::Jump, 1);
        EXPECT_EQ(player.initialJumpAcc, system == SystemFacts::Desktop ? -2 : -4);

        // A gamepad gives the weaker jump on both systems, even on the phone, whose own jump key
        // has just given -4.
        game.record.pads[0].connected = true;
        game.record.pads[0][Pad::A] = 1;
        game.run();
        EXPECT_EQ(player.initialJumpAcc, -2);
        game.hold(TOUCH_JUMP_KEY, 1);
        EXPECT_EQ(player.initialJumpAcc, -4) << "the touch key wins";
    }
}

TEST(Ghost, IsAnnouncedAfterTwoMinutesAndComesHalfAMinuteLater) {
    Scene scene{LEDGE};
    global.currLevel = 2;
    // The clock is in milliseconds and starts 30 short of two minutes. The message is due on the
    // second frame, and the ghost must come after frame 1001 and by frame 1004.
    global.xtime = 119970;
    scene.run();
    EXPECT_EQ(shownMessage(), "");
    scene.run();
    EXPECT_EQ(shownMessage(), "A CHILL RUNS UP YOUR SPINE... / LET'S GET OUT OF HERE!");
    scene.run(999);
    EXPECT_EQ(shownMessage(), "");
    EXPECT_FALSE(global.ghostExists);
    scene.run(3);
    EXPECT_EQ(count<oGhost>(), 1);
}

TEST(Ghost, SparesTheFirstLevelAndTheCrowned) {
    for (const bool crowned : {false, true}) {
        Scene scene{LEDGE};
        global.hasCrown = crowned;
        // Each pass has just one reason for no ghost: the first level without the crown, or the
        // second level with it. The clock is well past the time at which the ghost would otherwise
        // come.
        global.currLevel = crowned ? 2 : 1;
        global.xtime = 200000;
        scene.run();
        EXPECT_FALSE(global.ghostExists);
        EXPECT_EQ(shownMessage(), "");
    }
}

TEST(Liquids, DrainFromALeakDownToItsLevel) {
    Scene scene{R"(
        |#www# @ |
        |#www#####|
        |#www#|
        |#####|)"};
    // This opens the left wall beside the middle of three rows of water. The two upper rows drain,
    // and the three cells of the bottom row, at y 32, stay and become the new surface.
    findAt<oSolid>(0, 16)->destroy();
    scene.run();
    EXPECT_TRUE(findAt<oWater>(16, 0)) << "it takes a pass for the leak to reach upward";
    scene.run(5);
    EXPECT_EQ(count<oWater>(), 3);
    EXPECT_FALSE(global.checkWater);
    for (const oWater& cell : all<oWater>()) EXPECT_TRUE(cell.y == 32 && cell.picture == sWaterTop);
}

TEST(UdjatEye, BlinksFasterNearTheMarket) {
    // Each call builds its own scene, so the sounds of one distance are not counted in the other.
    const auto blinksWithDoorAt = [](double x) {
        Scene scene{LEDGE};
        global.hasUdjatEye = true;
        spawn<oXMarket>(x, 16);
        scene.run(41);
        return scene.timesHeard(sndBlink1) + scene.timesHeard(sndBlink2);
    };
    // The player stands at x 32, so the first door is in the same cell and the second is 268
    // pixels away.
    EXPECT_EQ(blinksWithDoorAt(32), 10);
    EXPECT_EQ(blinksWithDoorAt(300), 0);
}

TEST(GameOver, ShowsItsStagesAndCountsUpTheScore) {
    Scene scene{LEDGE};
    global.money = 12345;
    // ElementsAre wants the complete list of texts, so the HUD is kept from adding its own.
    global.drawHUD = false;
    scene.player().dead = true;
    scene.run(50);
    EXPECT_THAT(shownTexts(), ElementsAre("GAME OVER"));
    scene.run(50);
    EXPECT_THAT(shownTexts(), ElementsAre("GAME OVER", "FINAL SCORE:"));
    // At frame 115 the count has reached 12300, and one frame later it must show the exact sum.
    scene.run(15);
    EXPECT_THAT(shownTexts(), ElementsAre("GAME OVER", "FINAL SCORE:", "$12300", "PRESS X FOR HIGH SCORES."));
    scene.run();
    EXPECT_THAT(shownTexts(), Contains("$12345"));
    EXPECT_EQ(global.time, 0);
}

TEST(Level, IsDarkerTheFartherTheLightIs) {
    // The expected values fit the nearer light's distance divided by 160, held between 0 and 0.9:
    // 80 gives 0.5, 100 gives 0.625, and 150 would give 0.9375 but is cut to 0.9.
    const struct {
        double flare, lamp, darkness;
    } cases[]{{0, 999, 0.9}, {80, 999, 0.5}, {0, 100, 0.625}, {200, 150, 0.9}, {0, -40, 0}};
    Scene scene{LEDGE};
    global.darkLevel = true;
    auto& level = Scene::only<oLevel>();
    for (const auto& each : cases) {
        // A flare left from the case before would still count as a light, and a flare of 0 in the
        // table means none.
        destroyAll<oFlare>();
        if (each.flare > 0) spawn<oFlare>().distToPlayer = each.flare;
        scene.player().distToNearestLightSource = each.lamp;
        // Only the level is stepped, not the whole scene, so that it reads the distances set by
        // hand above.
        level.step();
        EXPECT_EQ(level.darkness, each.darkness) << each.flare << " and " << each.lamp;
    }
}

TEST(Level, ShakesTheViewDownFirstAtTheTopOfTheRoom) {
    Scene scene{LEDGE};
    // The room is made taller than the 240 pixel screen, so that the view has somewhere to move.
    room().height = 544;
    scrShake(3);
    // The third step goes down again, but the shake is over and the border pulls the view straight back.
    for (const double top : {3, 0, 0, 0}) {
        scene.run();
        EXPECT_EQ(view().y, top);
    }
}

TEST(Level, LetsBlocksLeaveRubbleAgainInAnyPlayableRoom) {
    Game game;
    // Set before the room is entered, so that the check shows that entering clears it.
    global.cleanSolids = true;
    game.session.enterRoom(Room{.name = std::string(rSun.name), .placements = {{&kindOf<oGame>()}}});
    EXPECT_FALSE(global.cleanSolids);
}

}  // namespace
}  // namespace umberlok
