/*
 * Combines key bindings, direct pad queries, the pad reader's flags and the stick latches into one
 * answer per logical button. A query keeps no state of its own, so it can be asked repeatedly
 * within a frame. The exception in timing is the pair of stick latches: updateStickLatches
 * compares the stick with its previous state, and the up and down presses then read the result
 * until the next update.
 */
#include "core/input/buttons.h"

#include <utility>

#include "core/global.h"
#include "core/input/gamepad.h"

namespace umberlok {
namespace {

const PadFlags& reader() {
    // The reader has to exist before a query comes through here, as the pointer is followed
    // unchecked.
    return *global.gamepad;
}

bool held(int key, int button) {
    return input().keyHeld(key) || input().padHeld(global.joyid, button);
}

bool pressed(int key, int button) {
    return input().keyPressed(key) || input().padPressed(global.joyid, button);
}

bool released(int key, int button) {
    return input().keyReleased(key) || input().padReleased(global.joyid, button);
}

bool rises(bool now, bool& before) {
    // The exchange stands first so that before is updated even when now is false. Readings of
    // false, true, true, false, true give a rise on the second and the fifth.
    return !std::exchange(before, now) && now;
}

}  // namespace

// A held button is asked of the pad directly, which says all that the reader would and also works while it is off.

bool checkLeft() {
    return input().keyHeld(global.keyLeftVal) || padPoints(Pad::Left);
}

bool checkRight() {
    return input().keyHeld(global.keyRightVal) || padPoints(Pad::Right);
}

bool checkUp() {
    return input().keyHeld(global.keyUpVal) || padPoints(Pad::Up);
}

bool checkDown() {
    return input().keyHeld(global.keyDownVal) || padPoints(Pad::Down);
}

bool checkJump() {
    return held(global.keyJumpVal, global.joyJumpVal) || padHolds(global.joyJumpVal) || input().keyHeld(TOUCH_JUMP_KEY);
}

bool checkAttack() {
    return held(global.keyAttackVal, global.joyAttackVal) || padHolds(global.joyAttackVal);
}

bool checkRun() {
    // With toggling enabled, toggleRun replaces the key and the directly queried button, but a run
    // button held in the reader still counts.
    return reader().run || (global.toggleRunEnabled ? global.toggleRun : held(global.keyRunVal, global.joyRunVal));
}

bool checkStartPressed() {
    return pressed(Key::Escape, global.joyStartVal);
}

bool checkLeftPressed() {
    return reader().leftPressed || pressed(global.keyLeftVal, Pad::Left);
}

bool checkRightPressed() {
    return reader().rightPressed || pressed(global.keyRightVal, Pad::Right);
}

bool checkUpPressed() {
    // The latch still reports the stick while the reader is deactivated and its flags are cleared.
    return reader().upPressed || pressed(global.keyUpVal, Pad::Up) || global.analogLUpPressed;
}

bool checkDownPressed() {
    return reader().downPressed || pressed(global.keyDownVal, Pad::Down) || global.analogLDownPressed;
}

bool checkJumpPressed() {
    return reader().jumpPressed || pressed(global.keyJumpVal, global.joyJumpVal) || input().keyPressed(TOUCH_JUMP_KEY);
}

bool checkAttackPressed() {
    return pressed(global.keyAttackVal, global.joyAttackVal);
}

bool checkItemPressed() {
    return reader().itemPressed || pressed(global.keyItemVal, global.joyItemVal);
}

bool checkBombPressed() {
    return reader().bombPressed || pressed(global.keyBombVal, global.joyBombVal);
}

bool checkRopePressed() {
    return reader().ropePressed || pressed(global.keyRopeVal, global.joyRopeVal);
}

bool checkPayPressed() {
    return reader().payPressed || pressed(global.keyPayVal, global.joyPayVal);
}

bool checkLeftReleased() {
    // Clearing the reader drops a held direction without raising its release flag.
    return reader().leftReleased || released(global.keyLeftVal, Pad::Left);
}

bool checkRightReleased() {
    return reader().rightReleased || released(global.keyRightVal, Pad::Right);
}

bool checkJumpReleased() {
    // One source letting go is enough, even while another still holds jump.
    return reader().jumpReleased || released(global.keyJumpVal, global.joyJumpVal) ||
           input().keyReleased(TOUCH_JUMP_KEY);
}

bool checkAttackReleased() {
    return reader().attackReleased || released(global.keyAttackVal, global.joyAttackVal);
}

void updateStickLatches() {
    global.analogLUpPressed = rises(stickPoints(Pad::Up), global.analogLUpPreviousState);
    global.analogLDownPressed = rises(stickPoints(Pad::Down), global.analogLDownPreviousState);
}

void clearStickLatches() {
    // The previous states go too, so a stick still pushed at the next update counts as a new
    // press.
    global.analogLUpPressed = global.analogLUpPreviousState = false;
    global.analogLDownPressed = global.analogLDownPreviousState = false;
}

}  // namespace umberlok
