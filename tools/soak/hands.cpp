/*
 * Makes up the input of one frame at a time, for play by keyboard, pad or touch. The functions
 * play, rest and tap all go through beginFrame, which clears the last frame's changes and lets go
 * of whatever has been held long enough. After that, play either types waiting text or lets the
 * work functions throw dice and add presses, moves and touches. Everything goes into one record
 * that lives from frame to frame, so a reference returned earlier shows the new input after the
 * next call.
 */
#include "soak/hands.h"

#include "core/common.h"
#include "core/game.h"
#include "core/player/player.h"

namespace umberlok::soak {
namespace {

struct Control {
    int key;
    int button;
    int odds;  // of being pressed in a frame
    int longestHold;
};

// Built afresh on each call, since the bindings and the pause can change between frames. While
// paused, Down is drawn in one frame of four instead of forty and lasts a single frame, which
// makes many short presses.
std::vector<Control> controls() {
    const bool paused = theGame() && theGame()->paused;
    return {{global.keyLeftVal, Pad::Left, 45, 40},
            {global.keyRightVal, Pad::Right, 45, 40},
            {global.keyUpVal, Pad::Up, 50, 30},
            {global.keyDownVal, Pad::Down, paused ? 4 : 40, paused ? 1 : 30},
            {global.keyJumpVal, global.joyJumpVal, 16, 14},
            {global.keyAttackVal, global.joyAttackVal, 14, 12},
            {global.keyRunVal, global.joyRunVal, 60, 80},
            {global.keyItemVal, global.joyItemVal, 120, 2},
            {global.keyBombVal, global.joyBombVal, 250, 2},
            {global.keyRopeVal, global.joyRopeVal, 250, 2},
            {global.keyPayVal, global.joyPayVal, 30, 2},
            {global.keyStartVal, global.joyStartVal, 900, 2},
            {global.keyEnter, Pad::Back, 100, 2}};
}

std::vector<Instance*> thingsToClick() {
    std::vector<Instance*> things = query::all(kindOf<Instance>());
    std::erase_if(things, [](const Instance* thing) { return !thing->kind().handles(Event::Mouse); });
    return things;
}

}  // namespace

const InputRecord& Hands::play() {
    beginFrame();
    if (!toType_.empty()) {
        // A letter goes down in one frame and up in the next, and the one after it waits for a
        // frame without a key change, so that "LL" makes two presses.
        if (!framesLeft_.empty() || !record_.keys.empty()) return record_;
        hold(toType_.front(), 1);
        toType_.erase(0, 1);
        return record_;
    }
    workControls();
    pressStrayKey();
    workMouse();
    if (device_ == PAD) workPads();
    if (device_ == TOUCH) workFingers();
    record_.focusLost = chance_.oneIn(3000);
    return record_;
}

const InputRecord& Hands::rest() {
    // With one frame left to each, the countdown in beginFrame releases them all now.
    for (auto& [code, frames] : framesLeft_) frames = 1;
    beginFrame();
    record_.touches.clear();
    for (PadState& pad : record_.pads) pad.values = {};
    return record_;
}

const InputRecord& Hands::tap(int key) {
    // If the key was already down, rest lets it go first, so that hold can press it anew.
    rest();
    hold(key, 1);
    return record_;
}

void Hands::type(std::string_view capitals) {
    toType_ = std::string(capitals) + static_cast<char>(Key::Enter);
}

void Hands::beginFrame() {
    record_.clearChanges();
    for (auto& [code, frames] : framesLeft_) {
        // A hold of 2 frames goes down now, lasts through the next frame as 2 becomes 1, and is
        // let go in the one after.
        if (--frames > 0) continue;
        if (code < Key::COUNT) {
            record_.keys.push_back({code, false});
        } else {
            record_.pads.front()[code] = 0;
        }
    }
    std::erase_if(framesLeft_, [](const auto& held) { return held.second == 0; });
}

void Hands::hold(int code, int frames) {
    // What is already held keeps its time: a second press neither lengthens it nor is recorded.
    // Keys and pad buttons share one run of codes, with the keys below Key::COUNT.
    if (!framesLeft_.emplace(code, frames).second) return;
    if (code < Key::COUNT) {
        record_.keys.push_back({code, true});
    } else {
        record_.pads.front()[code] = 1;
    }
}

void Hands::workControls() {
    for (const Control& control : controls()) {
        if (!chance_.oneIn(control.odds)) continue;
        hold(device_ == PAD ? control.button : control.key, chance_.between(1, control.longestHold));
    }
}

void Hands::pressStrayKey() {
    if (!chance_.oneIn(thePlayer() ? 100 : 10)) return;
    constexpr std::string_view MEANINGFUL = "1234567890AELMNSY\b";
    const int key = chance_.oneIn(2) ? chance_.pick(MEANINGFUL) : chance_.between(1, Key::COUNT - 1);
    hold(key, chance_.between(1, 3));
}

void Hands::workMouse() {
    if (chance_.oneIn(12)) record_.mouse = anywhereOnScreen();
    if (chance_.oneIn(20)) record_.wheel = chance_.between(-2, 2);
    if (chance_.oneIn(6)) {
        const auto button = chance_.oneIn(5) ? static_cast<MouseButton>(chance_.between(1, 2)) : MouseButton::Left;
        // Flips the button: one that is held comes up, and one that is up goes down.
        record_.mouseButtons.push_back({button, !input().mouseHeld(button)});
    }
    if (!chance_.oneIn(100)) return;
    if (const auto things = thingsToClick(); !things.empty()) {
        const Rect target = chance_.pick(things)->bounds();
        // From room to screen coordinates, one pixel in from the top left corner.
        record_.mouse = {target.left + 1 - view().x, target.top + 1 - view().y};
    }
}

void Hands::workPads() {
    PadState& pad = record_.pads.front();
    // An unplugged pad is joined after ten frames or so, and a joined one stays for some 2000.
    if (chance_.oneIn(pad.connected ? 2000 : 10)) pad.connected = !pad.connected;
    if (chance_.oneIn(4000)) record_.pads.back().connected = !record_.pads.back().connected;
    if (chance_.oneIn(100)) hold(chance_.between(Pad::FIRST_BUTTON, Pad::LAST_BUTTON), 2);
    if (!chance_.oneIn(20)) return;
    const int axis = chance_.between(Pad::LeftX, Pad::RightY);
    pad[axis] = static_cast<float>(chance_.between(-10, 10)) / 10;
}

void Hands::workFingers() {
    if (!chance_.oneIn(8)) return;
    // Fingers that stay keep their places; only the last one is moved.
    record_.touches.resize(chance_.between(0, 3));
    if (!record_.touches.empty()) record_.touches.back() = anywhereOnScreen();
}

// And a little beyond, as when a drag leaves the window.
Point Hands::anywhereOnScreen() {
    return {1.0 * chance_.between(-8, window().screen.width + 8),
            1.0 * chance_.between(-8, window().screen.height + 8)};
}

}  // namespace umberlok::soak
