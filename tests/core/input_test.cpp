/*
 * Feeds keys, a gamepad and touches into a game through its record, then checks what button
 * queries such as checkJump and checkJumpPressed answer. The Controls game holds nothing but an
 * oGame; a test changes the recorded state and runs a frame, since the queries show a change once
 * a frame has read it. The plain queries tell what is held, while the Pressed and Released ones
 * tell of an edge that is gone a frame later. Bindings and settings live in the shared global, so
 * tests set them there directly.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/input/buttons.h"
#include "pictures/hud.h"
#include "support/scene.h"
#include "support/screen.h"
#include "world/items/bomb.h"
#include "world/items/rope.h"

namespace umberlok {
namespace {

using ::testing::ElementsAre;

// An empty room with a controller.
class Controls : public Game {
public:
    explicit Controls(SystemFacts system = {}) : Game(std::move(system)) { enter(); }

    void enter() { session.enterRoom(Room{.name = std::string(rHighscores.name), .placements = {{&kindOf<oGame>()}}}); }

    // The connection is noticed in the frame run here, so values written to pad beforehand are
    // felt in that same frame.
    void plugIn(bool connected = true) {
        pad.connected = connected;
        run();
    }

    // The value stays set afterwards, so a later run() is a frame with the stick or button still
    // held.
    void push(int code, float value) {
        pad[code] = value;
        run();
    }

    // A reference into the record, so writing here changes what the next frame reads. It is the
    // second slot: a pad is found without being the first.
    PadState& pad = record.pads[1];
};

TEST(Buttons, JumpAlsoAnswersToYAndJ) {
    Controls controls;
    for (const int key : std::initializer_list<int>{'Z', 'Y', 'J'}) {
        controls.tap(key);
        EXPECT_TRUE(checkJump() && checkJumpPressed()) << key;
        // tap leaves the key down for its own frame, so the release shows only after one more.
        controls.run();
        EXPECT_TRUE(!checkJump() && checkJumpReleased()) << key;
    }
}

TEST(Buttons, AToggledRunIgnoresTheHeldKeyButNotTheHeldTrigger) {
    Controls controls;
    global.toggleRunEnabled = true;
    controls.press(Key::Run);
    controls.plugIn();
    EXPECT_FALSE(checkRun());
    // The Run key is still held, so the change from false to true comes from the trigger alone.
    controls.push(Pad::LeftTrigger, 0.7F);
    EXPECT_TRUE(checkRun());
}

TEST(Buttons, APressActsOnceThoughTheNextFrameSkipsTheMovement) {
    Scene scene{R"(
        |     |
        |  @  |
        |#####|)"};
    scene.run(2);
    scene.tap(Key::Item);
    EXPECT_TRUE(scene.player().holding<oBomb>());

    // Lowering itself over an edge, the player moves by itself but may still use the hand.
    scene.player().state = oCharacter::DUCKTOHANG;
    // The bomb still in hand and four ropes in stock show that the Item press was not taken again
    // in this frame.
    scene.run();
    EXPECT_TRUE(scene.player().holding<oBomb>());
    EXPECT_EQ(global.rope, 4);
}

TEST(Gamepad, GivesTheStickAndTheTriggersOneEdgePastTheirThreshold) {
    std::vector<std::string> log;
    Controls controls({.log = [&](std::string_view line) { log.emplace_back(line); }});
    controls.pad.description = "Test pad";
    controls.plugIn();
    EXPECT_THAT(log, ElementsAre("Gamepad connected: Test pad"));

    const struct {
        int code;
        float direction;
        bool (*pressed)();
    } cases[]{{Pad::LeftX, -1, checkLeftPressed},
              {Pad::LeftX, 1, checkRightPressed},
              {Pad::LeftY, -1, checkUpPressed},
              {Pad::LeftY, 1, checkDownPressed},
              {Pad::RightTrigger, 1, checkPayPressed}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        // For the first case the stick goes to -0.6, which is no press, then to -0.7, which is
        // one. In the next frame it is still at -0.7, but the edge has passed.
        controls.push(each.code, 0.6F * each.direction);
        EXPECT_FALSE(each.pressed());
        controls.push(each.code, 0.7F * each.direction);
        EXPECT_TRUE(each.pressed());
        controls.run();
        EXPECT_FALSE(each.pressed());
    }
}

TEST(Gamepad, TheStickPushesOnlyTheDirectionsAndNotAButtonBoundToTheDPad) {
    Controls controls;
    global.joyJumpVal = Pad::Up;
    controls.plugIn();
    controls.push(Pad::LeftY, -1);
    EXPECT_TRUE(checkUp() && checkUpPressed());
    EXPECT_FALSE(checkJump() || checkJumpPressed());
    // The stick is still up from before, so the jump can only come from the D-pad button.
    controls.push(Pad::Up, 1);
    EXPECT_TRUE(checkJump() && checkJumpPressed());
}

TEST(Gamepad, HoldsNothingOnceUnplugged) {
    Controls controls;
    controls.pad[Pad::LeftX] = 1;
    controls.pad[Pad::LeftTrigger] = 1;
    controls.plugIn();
    EXPECT_TRUE(checkRight() && checkRightPressed() && checkRun());
    // The axis values in pad stay at 1; losing the connection has to drop the held directions and
    // their edges by itself.
    controls.plugIn(false);
    EXPECT_FALSE(checkRight() || checkRightPressed() || checkRun() || global.gamepadOn);
}

TEST(Gamepad, IsFoundDuringAPauseAndWorksTheMenu) {
    Controls controls;
    controls.tap(Key::Escape);
    controls.plugIn();
    controls.push(Pad::LeftY, 1);
    // The stick is down for six frames in all, yet the selection moves by a single item, from 0 to
    // 1.
    controls.run(5);
    EXPECT_EQ(theGame()->menu.menuItemIndex, 1);

    controls.push(Pad::A, 1);
    EXPECT_FALSE(theGame()->paused);
    controls.run();
    EXPECT_FALSE(checkJumpPressed()) << "the press that closed the menu is spent";
}

TEST(Gamepad, LeavesNoPressBehindWhenTheRoomChanges) {
    Controls controls;
    controls.plugIn();
    controls.push(Pad::LeftY, -1);
    // This room has no placements, not even an oGame, and the press must be gone all the same.
    controls.session.enterRoom(Room{.name = "rEmpty"});
    controls.run();
    EXPECT_FALSE(checkUpPressed());
}

TEST(Touch, HoldsTheKeysUnderEachFinger) {
    Controls controls({.type = SystemFacts::Ios, .display = {2000, 1000}});
    global.keyLeftVal = 'Q';
    controls.run();
    EXPECT_THAT(placesOf(TouchButtons2Op0), ElementsAre(Point{418, 0}));

    controls.record.touches = {{8, 230}};
    controls.run();
    EXPECT_FALSE(checkLeft()) << "on so wide a display the keys are set in";
    // One finger in the corner of the arrows holds two directions at once. Left works although its
    // key is now Q, so touches follow the bindings.
    controls.record.touches = {{20, 230}, {420, 230}};
    controls.run();
    EXPECT_TRUE(checkLeft() && checkDown() && checkJumpPressed());
    EXPECT_FALSE(checkUp() || checkRight() || checkAttack());

    controls.record.touches = {{420, 10}};
    controls.run(2);
    EXPECT_TRUE(theGame()->paused);
    EXPECT_THAT(placesOf(TouchButtons2Op1), ElementsAre(Point{418, 0}));
}

}  // namespace
}  // namespace umberlok
