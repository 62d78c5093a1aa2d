#include "core/input/gamepad.h"

#include <utility>

#include "core/common.h"
#include "engine/runtime.h"

namespace umberlok {
namespace {

constexpr float ANALOG_THRESHOLD = 0.6F;  // as exact as the pad's own values
constexpr double FULL_TRAVEL = 1;
constexpr int NO_PAD = -1;

bool scrNotTrigger(int code) {
    return code != Pad::LeftTrigger && code != Pad::RightTrigger;
}

double padValue(int code) {
    return input().padValue(global.joyid, code);
}

// Tells whether the button has been released.
bool track(bool now, bool& held, bool& pressed) {
    const bool before = std::exchange(held, now);
    pressed = held && !before;
    return before && !held;
}

}  // namespace

DEFINE_KIND(oGamepad, Instance).persistent().order(-3);

bool stickPoints(int direction) {
    switch (direction) {
        case Pad::Left: return padValue(Pad::LeftX) < -ANALOG_THRESHOLD;
        case Pad::Right: return padValue(Pad::LeftX) > ANALOG_THRESHOLD;
        case Pad::Up: return padValue(Pad::LeftY) < -ANALOG_THRESHOLD;
        case Pad::Down: return padValue(Pad::LeftY) > ANALOG_THRESHOLD;
        default: return false;
    }
}

bool padHolds(int code) {
    return scrNotTrigger(code) ? input().padHeld(global.joyid, code) : padValue(code) > ANALOG_THRESHOLD;
}

bool padPoints(int direction) {
    return input().padHeld(global.joyid, direction) || stickPoints(direction);
}

void oGamepad::beginStep() {
    const bool resuming = std::exchange(wasPaused_, false);
    if (!global.gamepadOn) {
        clear();
        return;
    }
    // A first reading swallows the edges, or the button that closed the menu would make the player jump.
    if (resuming) read();
    read();
}

void oGamepad::read() {
    leftReleased = track(padPoints(Pad::Left), left, leftPressed);
    rightReleased = track(padPoints(Pad::Right), right, rightPressed);
    jumpReleased = track(padHolds(global.joyJumpVal), jump, jumpPressed);
    attackReleased = track(padHolds(global.joyAttackVal), attack, attackPressed);
    track(padPoints(Pad::Up), up, upPressed);
    track(padPoints(Pad::Down), down, downPressed);
    track(padHolds(global.joyItemVal), item, itemPressed);
    track(padHolds(global.joyBombVal), bomb, bombPressed);
    track(padHolds(global.joyRopeVal), rope, ropePressed);
    track(padHolds(global.joyPayVal), pay, payPressed);
    track(padHolds(global.joyStartVal), start, startPressed);
    run = padHolds(global.joyRunVal);
    select = input().padPressed(global.joyid, Pad::Back);
}

void oGamepad::onDeactivate() {
    clear();
    wasPaused_ = true;
}

// Losing any pad turns pad input off, even while another stays connected.
void oGamepad::onPad(const PadEvent& event) {
    global.gamepadOn = event.found;
    global.joyid = event.found ? event.slot : NO_PAD;
    if (!event.found) return;
    input().setPadThreshold(event.slot, FULL_TRAVEL);

    // The pads that were there at start-up are found in the first frame.
    if (runtime().frameCount() == 1) debugLog("Gamepad connected: " + input().padDescription(event.slot));
}

void forgetPadPress() {
    if (global.gamepad) global.gamepad->attackPressed = global.gamepad->startPressed = false;
}

}  // namespace umberlok
