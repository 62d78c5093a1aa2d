/*
 * Works the pause menu with keys and touches and reads it back from what is drawn: shownTexts()
 * gives its lines, and shownTexts(YELLOW) the selected one. Start opens the menu, Up and Down move
 * through it, Attack or Enter works the selected item, and Jump closes it. Scenes with a player
 * show what the pause does to the world and its sounds, while rooms with a bare controller show
 * which items are offered and where they lead. Choices are also looked up in settings.json.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/json.h"
#include "pictures/hud.h"
#include "support/scene.h"
#include "support/screen.h"

namespace umberlok {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr std::string_view LEDGE = R"(
    |     |
    |  @  |
    |#####|)";

// The extra frame after each tap lets the key go, so that the same key twice in a row, such as Up
// and Up, counts as two presses.
void tapAll(Game& game, std::initializer_list<int> keys) {
    for (const int key : keys) {
        game.tap(key);
        game.run();
    }
}

// Only the controller is placed; a test that needs a player has to spawn one, as the one for the
// boss track does.
void enterBare(Game& game, RoomId id) {
    game.session.enterRoom(Room{.name = std::string(id.name), .placements = {{&kindOf<oGame>()}}});
}

TEST(PauseMenu, StopsTheWorldUntilItIsClosed) {
    Scene scene{LEDGE};
    const oPlayer1& player = scene.player();
    scene.run(5);
    playSound(sndJump);
    tapAll(scene, {Key::Escape});
    const int time = global.time;
    // Right is held during the pause, and Jump closes the menu below. The player's unchanged place
    // at the end shows that neither key reached the world.
    scene.hold(Key::Right, 60);
    EXPECT_EQ(global.time, time);
    EXPECT_TRUE(SS_IsSoundPlaying(sndJump));
    EXPECT_THAT(shownTexts(), ElementsAre("MUSIC <ON>", "TOGGLEABLE RUN BUTTON <OFF>", "FULLSCREEN <OFF>",
                                          "LANGUAGE <ENGLISH>", "DIE!", "QUIT"));

    tapAll(scene, {Key::Jump});
    scene.run(3);
    EXPECT_FALSE(theGame()->paused);
    EXPECT_EQ((Point{player.x, player.y}), (Point{40, 24}));
}

TEST(PauseMenu, WrapsRoundAndSavesEachChoice) {
    Scene scene{LEDGE};
    tapAll(scene, {Key::Escape, Key::Up});
    EXPECT_THAT(shownTexts(YELLOW), ElementsAre("QUIT"));
    // From QUIT, Down wraps to MUSIC, which Enter turns off. Two steps further Attack turns
    // FULLSCREEN on, and one more step down it changes LANGUAGE from English to es.
    tapAll(scene, {Key::Down, Key::Enter, Key::Down, Key::Down, Key::Attack, Key::Down, Key::Attack});
    EXPECT_FALSE(SS_IsSoundPlaying(musCave));
    EXPECT_TRUE(window().fullscreen);
    // thePlayer() finds nobody while the pause lasts, which serves here as the sign that it does.
    EXPECT_FALSE(thePlayer()) << "the pause goes on in the new language";

    // The menu is still open when the file is read, so the choices must have been saved as they
    // were made and not on closing.
    const JsonFile settings("settings.json");
    EXPECT_EQ(settings.flag("music"), false);
    EXPECT_EQ(settings.flag("fullscreen"), true);
    EXPECT_EQ(settings.text("locale"), "es");
}

TEST(PauseMenu, DyingResumesTheEffectsAndThenStartNoLongerPauses) {
    Scene scene{LEDGE};
    playSound(sndWhip);
    // Two steps up from MUSIC pass over QUIT and stop on DIE!.
    tapAll(scene, {Key::Escape, Key::Up, Key::Up});
    scene.tap(Key::Attack);
    EXPECT_EQ(global.plife, -99);
    EXPECT_EQ(scene.player().yVel, -6);
    EXPECT_FALSE(SS_IsSoundPlaying(musCave));
    // The effect must now run to its end; one left on hold would still count as playing, however
    // many frames went by.
    scene.run(sndWhip->frames + 1);
    EXPECT_FALSE(SS_IsSoundPlaying(sndWhip));

    scene.player().dead = true;
    scene.tap(Key::Escape);
    EXPECT_FALSE(theGame()->paused);
}

TEST(PauseMenu, SwitchesTheBossTrackOnOnlyOnceTheFightHasBegun) {
    for (const bool begun : {false, true}) {
        Game game;
        global.music = false;
        enterBare(game, rOlmec);
        // The active flag is all that differs between the two rounds. It is set before the pause,
        // during which thePlayer() finds nobody.
        spawn<oPlayer1>(40, 40).active = begun;
        tapAll(game, {Key::Escape, Key::Enter});
        EXPECT_EQ(SS_IsSoundPlaying(musBoss), begun);
    }
}

TEST(PauseMenu, LeadsFromTheTitleToTheEditorAndTheLoader) {
    for (const auto& [key, destination] : {std::pair{'E', rLevelEditor}, {'L', rLoadLevel}}) {
        Game game;
        enterBare(game, rTitle);
        playMusic(musTitle);
        // The letter is first tapped without a menu, where it must lead nowhere: Escape still
        // opens the title's menu afterwards.
        tapAll(game, {key, Key::Escape});
        EXPECT_THAT(shownTexts(), Contains("L: LOAD A LEVEL"));
        game.tap(key);
        EXPECT_TRUE(isRoom(destination));
        EXPECT_FALSE(SS_IsSoundPlaying(musTitle));
    }
}

TEST(PauseMenu, LeavesAKeyThatIsBoundToTheMenuAlone) {
    Game game;
    enterBare(game, rTitle);
    global.keyDownVal = 'E';
    // Bound to Down, the letter moves the selection from the first item to the second instead of
    // opening the editor, and its line is not offered.
    tapAll(game, {Key::Escape, 'E'});
    EXPECT_THAT(shownTexts(YELLOW), ElementsAre("KEYBOARD CONFIGURATION"));
    EXPECT_THAT(shownTexts(), Not(Contains("E: LEVEL EDITOR")));
}

TEST(PauseMenu, OffersTheItemsOfItsRoomInTheFormOfTheDevice) {
    const struct {
        SystemFacts::Type system;
        RoomId room;
        std::vector<std::string> texts;
    } cases[]{
        {SystemFacts::Desktop,
         rTitle,
         {"MUSIC <ON>", "KEYBOARD CONFIGURATION", "GAMEPAD CONFIGURATION", "TOGGLEABLE RUN BUTTON <OFF>",
          "FULLSCREEN <OFF>", "LANGUAGE <ENGLISH>", "QUIT", "E: LEVEL EDITOR", "L: LOAD A LEVEL"}},
        {SystemFacts::Ios,
         rTitle,
         {"MUSIC <ON>", "KEYBOARD CONFIGURATION", "GAMEPAD CONFIGURATION", "TOGGLEABLE RUN BUTTON <OFF>",
          "TOUCH CONTROLS VISIBILITY <2>", "LANGUAGE <ENGLISH>", "RESTART"}},
        {SystemFacts::Android,
         rSun,
         {"MUSIC <ON>", "TOGGLEABLE RUN BUTTON <OFF>", "TOUCH CONTROLS VISIBILITY <2>", "LANGUAGE <ENGLISH>", "DIE!",
          "RESTART"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.room.name);
        Game game({.type = each.system});
        enterBare(game, each.room);
        tapAll(game, {global.keyStartVal});
        // The whole list is compared, so order and absence count too. A phone has the touch
        // visibility in place of FULLSCREEN, RESTART in place of QUIT, and no letter lines.
        EXPECT_EQ(shownTexts(), each.texts);
        EXPECT_THAT(shownTexts(YELLOW), ElementsAre("MUSIC <ON>"));
    }
}

// On a 4:3 display the keys lie where their pictures would show them, and work with the pictures hidden.
TEST(PauseMenu, IsWorkedByTouch) {
    Game game({.type = SystemFacts::Ios, .display = {1024, 768}});
    global.touchControlsVisibility = 0;
    enterBare(game, rHighscores);
    game.run();
    // Lifting the finger for a frame makes the next touch a new press, even in the same place.
    const auto touch = [&](Point finger) {
        game.record.touches = {finger};
        game.run();
        game.record.touches.clear();
        game.run();
    };
    // These are places in the coordinates that pictures are drawn in, not pixels of the 1024 by
    // 768 display.
    constexpr Point START{304, 16}, DOWN{48, 224}, ATTACK{256, 224}, JUMP{304, 224};

    touch(START);
    EXPECT_TRUE(theGame()->paused);
    touch(DOWN);
    touch(ATTACK);
    EXPECT_THAT(shownTexts(YELLOW), ElementsAre("TOGGLEABLE RUN BUTTON <ON>"));
    EXPECT_EQ(JsonFile("settings.json").flag("toggleRunEnabled"), true);
    touch(JUMP);
    EXPECT_FALSE(theGame()->paused);
    EXPECT_THAT(placesOf(TouchArrowsOp), IsEmpty());
    EXPECT_THAT(placesOf(TouchArrowsSemiTr), IsEmpty());
}

TEST(PauseMenu, RestartsOnAPhoneAndKeepsTheStatistics) {
    Game game({.type = SystemFacts::Android});
    enterBare(game, rHighscores);
    global.totalCrates = 7;
    // Up wraps from MUSIC to the last item, which on a phone is RESTART.
    tapAll(game, {global.keyStartVal, Key::Up});
    EXPECT_THAT(shownTexts(), Contains("TOUCH CONTROLS VISIBILITY <2>"));
    EXPECT_THAT(shownTexts(YELLOW), ElementsAre("RESTART"));
    game.tap(global.keyEnter);
    EXPECT_TRUE(isRoom(rSplash));
    EXPECT_EQ(global.totalCrates, 7);
}

}  // namespace
}  // namespace umberlok
