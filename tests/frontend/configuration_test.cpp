/*
 * Drives the key, pad and options screens with scripted input and checks what the settings hold
 * afterwards. The rebinding tests run two games one after the other in one WorkingFolder, so that
 * a binding known to the second shows that the first one saved it. The label test changes the
 * mapping file around a running game, and the panel tests click and drag at fixed screen
 * positions.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "frontend/control_labels.h"
#include "lab/key_script.h"
#include "support/hub.h"
#include "support/screen.h"

namespace umberlok {
namespace {

using testing::IsSupersetOf;

void play(Game& game, const std::string& script) {
    auto keys = lab::KeyScript::parse(script);
    for (int frame = 0; frame < keys.frames(); ++frame) game.session.runFrame(keys.next());
}

TEST(Rebinding, AKeyIsStillBoundAfterARestart) {
    const WorkingFolder folder;
    {
        Hub game;
        game.session.enterRoom(rTitle);
        for (const int key : {Key::Escape, Key::Down, Key::Enter}) game.type(key);
        ASSERT_TRUE(isRoom(rKeyConfig));
        // Escape keeps a binding and moves on to the next, so four of them lead to JUMP; after
        // Space is taken, six more pass the rest and leave the room.
        for (int kept = 0; kept < 4; ++kept) game.type(Key::Escape);
        EXPECT_THAT(shownTexts(), IsSupersetOf({"JUMP", "CURRENT: Z"}));
        game.type(Key::Space);
        for (int kept = 0; kept < 6; ++kept) game.type(Key::Escape);
        ASSERT_TRUE(isRoom(rTitle));
    }
    Hub again;
    again.session.enterRoom(rTitle);
    again.walkTo(540);
    again.hold(Key::Space, 5);
    EXPECT_EQ(again.player().state, oPlayer1::JUMPING);
    EXPECT_EQ(global.keyAttackVal, 'X');
}

TEST(Rebinding, ThePadButtonThatOpenedTheRoomIsNotBound) {
    const WorkingFolder folder;
    {
        Hub game;
        game.session.enterRoom(rTitle);
        // B opens the room and stays down for ten frames. Were that press still counted, the first
        // question, jump, would get B; it must get the left trigger instead.
        play(game,
             "5 pad\n2 pad-start\n2 pad\n2 pad-down\n2 pad\n2 pad-down\n2 pad\n10 pad-b\n2 pad\n10 pad-lt\n2 pad");
        ASSERT_TRUE(isRoom(rJoyConfig));
        for (int kept = 0; kept < 7; ++kept) game.type(Key::Escape);
        ASSERT_TRUE(isRoom(rTitle));
    }
    const Game again;
    EXPECT_EQ(global.joyJumpVal, Pad::LeftTrigger);
    EXPECT_EQ(global.joyAttackVal, Pad::B);
}

// Whether the file is there is looked at on every call; what it says, only at start-up.
TEST(PadLabels, TakeTheMappingReadAtStartWhileTheFileIsThere) {
    const std::vector<std::string> builtIn{"A", "B", "START", "5"};
    // Once a mapping file is there, a code it does not name shows as its bare number, not as the
    // built-in letter.
    const std::vector<std::string> codes{"32769", "32770", "32778", "5"};
    const struct {
        const char* atStart;  // none: the file is made only after the start
        std::vector<std::string> labels;
    } starts[]{
        {R"({"32769": "cross", "5": "five"})", {"CROSS", "32770", "32778", "FIVE"}},
        {R"({"32769": "", "32778": "options"})", {"32769", "32770", "OPTIONS", "5"}},
        {"{}", codes},
        {"[not an object]", codes},
        {nullptr, codes},
    };
    const auto labels = [] {
        return std::vector{scrGetJoy(Pad::A), scrGetJoy(Pad::B), scrGetJoy(Pad::Start), scrGetJoy(5)};
    };
    for (const auto& [atStart, expected] : starts) {
        SCOPED_TRACE(atStart ? atStart : "made after the start");
        const WorkingFolder folder;
        if (atStart) {
            ASSERT_TRUE(writeFile("gamepadmapping.json", atStart));
        }
        const Game game;
        // In the last case there is no file yet, so the built-in names show. The file made next
        // switches the labels to codes, but its own names stay unread.
        EXPECT_EQ(labels(), atStart ? expected : builtIn);
        ASSERT_TRUE(writeFile("gamepadmapping.json", R"({"32769": "ring", "32770": "circle"})"));
        EXPECT_EQ(labels(), expected) << "rewritten";
        deleteFile("gamepadmapping.json");
        EXPECT_EQ(labels(), builtIn) << "removed";
    }
}

// On a screen 320 wide, the panel's origin is at (16, 16).
struct OptionsPanel : testing::Test {
    OptionsPanel() { game.session.enterRoom(rOptions); }

    Hub game;
};

TEST_F(OptionsPanel, BoxesAnswerAClickAndEscapeLeaves) {
    // The frames without a button let it come up, so that the second box gets a new click.
    play(game, "1 @68,67 mouse-left\n1\n1 @28,110 mouse-left\n1\n1 escape");
    EXPECT_EQ(global.screenScale, 4);
    EXPECT_FALSE(global.graphicsHigh);
    EXPECT_TRUE(isRoom(rTitle));
}

TEST_F(OptionsPanel, ASliderStopsAtItsEndAndSnapsWhenLetGo) {
    play(game, "1 @140,180 mouse-left\n2 @300,180 mouse-left");
    EXPECT_EQ(global.musicVol, 18);
    EXPECT_TRUE(SS_IsSoundPlaying(musCave));
    play(game, "2 @145,180 mouse-left");
    EXPECT_EQ(global.musicVol, 15);
    // Letting go is what snaps: 15 while dragged becomes 16, and the track that played during the
    // drag stops.
    game.record.mouseButtons.push_back({MouseButton::Left, false});
    game.run();
    EXPECT_EQ(global.musicVol, 16);
    EXPECT_FALSE(SS_IsSoundPlaying(musCave));
}

TEST_F(OptionsPanel, AButtonDraggedOffDoesNothing) {
    // Coming back onto the button before letting go does not revive the click; it takes a fresh
    // press and release.
    play(game, "2 @200,190 mouse-left\n2 @200,100 mouse-left\n2 @200,190 mouse-left\n2");
    EXPECT_TRUE(isRoom(rOptions));
    play(game, "2 @200,190 mouse-left\n2");
    EXPECT_TRUE(isRoom(rKeyConfig));
}

}  // namespace
}  // namespace umberlok
