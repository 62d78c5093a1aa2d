/*
 * Turns each frame's InputRecord into held states, edges and events. sample() clears the last
 * frame's edges, then applies keys, mouse buttons, touches and pads. Typed and touched keys are
 * kept apart by raw code and meet in setKey, which works out the mapped key that the queries see.
 */
#include "engine/input.h"

#include "engine/room.h"

namespace umberlok {
namespace {

bool isKeyCode(int code) {
    return code > 0 && code < Key::COUNT;
}

bool isPadSlot(int slot) {
    return slot >= 0 && slot < Pad::SLOT_COUNT;
}

}  // namespace

// Position, touches and pads stay, as they are states rather than changes.
void InputRecord::clearChanges() {
    keys.clear();
    mouseButtons.clear();
    wheel = 0;
    focusLost = false;
}

bool Input::Buttons::set(int code, bool down) {
    // A repeated report makes no new edge. A tap within one frame ends up not held, but both
    // pressed and released. The code must be in range, as it is not checked here.
    if (held[code] == down) return false;
    held[code] = down;
    (down ? pressed : released)[code] = true;
    return true;
}

void Input::mapKey(int from, int to) {
    // 0 is no key code, so a 0 in the map can stand for a key that reads as itself.
    if (isKeyCode(from) && isKeyCode(to)) keyMap_[from] = to;
}

const Input::PadSlot& Input::pad(int slot) const {
    static const PadSlot none;
    return isPadSlot(slot) ? pads_[slot] : none;
}

double Input::padValue(int slot, int code) const {
    const int index = padIndex(code);
    return index >= 0 && index < Pad::CONTROL_COUNT ? pad(slot).state.values[index] : 0;
}

void Input::setPadThreshold(int slot, double threshold) {
    if (isPadSlot(slot)) pads_[slot].threshold = threshold;
}

Point Input::mouseInRoom() const {
    return {mouse_.x + toPixel(view().x), mouse_.y + toPixel(view().y)};
}

void Input::sample(const InputRecord& record) {
    clearEdges();
    for (const auto& change : record.keys) setKey(typed_, change.code, change.down);
    for (const auto& change : record.mouseButtons) mouseButtons_.set(static_cast<int>(change.button), change.down);
    // Comes after the changes, so that a key pressed in the same frame is let go too. Touches and
    // pads are released below by the same flag.
    if (record.focusLost) {
        for (int code = 0; code < Key::COUNT; ++code) {
            setKey(typed_, code, false);
            mouseButtons_.set(code, false);
        }
    }
    sampleTouches(record.focusLost ? std::vector<Point>{} : record.touches);
    for (int slot = 0; slot < Pad::SLOT_COUNT; ++slot) samplePad(slot, record.pads[slot], record.focusLost);
    mouse_ = record.mouse;
    wheel_ = record.wheel;
}

void Input::clearEdges() {
    keys_.clearEdges();
    mouseButtons_.clearEdges();
    for (PadSlot& pad : pads_) pad.buttons.clearEdges();
    keyEvents_.clear();
    padEvents_.clear();
    wheel_ = 0;
}

// A code is held while any finger or any key that reads as it is down.
void Input::setKey(Codes& source, int rawCode, bool down) {
    if (!isKeyCode(rawCode) || source[rawCode] == down) return;
    source[rawCode] = down;
    const int code = mapped(rawCode);
    bool held = false;
    for (int other = 0; other < Key::COUNT; ++other)
        held |= (typed_[other] || touched_[other]) && mapped(other) == code;
    // If two raw keys read as one code, letting go of the first leaves the code held and makes no
    // release edge, though the event is still recorded.
    keys_.set(code, held);
    keyEvents_.push_back({code, rawCode, down});
}

void Input::sampleTouches(const std::vector<Point>& touches) {
    Codes touched;
    for (const Point& touch : touches) {
        for (const TouchKey& key : touchKeys_) {
            const bool inside = touch.x >= key.left && touch.x < key.left + key.size && touch.y >= key.top &&
                                touch.y < key.top + key.size;
            if (inside && isKeyCode(key.code)) touched[key.code] = true;
        }
    }
    if (touched == touched_) return;
    // Passing on the whole new state lets a finger slide from one touch key to another: the first
    // is released and the second pressed in the same frame.
    for (int code = 0; code < Key::COUNT; ++code) setKey(touched_, code, touched[code]);
}

void Input::samplePad(int slot, const PadState& state, bool released) {
    PadSlot& pad = pads_[slot];
    if (!state.connected && !pad.state.connected) return;
    if (state.connected != pad.state.connected) padEvents_.push_back({state.connected, slot});
    pad.state = state;
    // Zeroed values let the loop below release the buttons through the usual threshold. After a
    // lost focus the pad still counts as connected, so no event says that it was lost.
    if (released || !state.connected) pad.state.values = {};
    for (int button = 0; button < Pad::BUTTON_COUNT; ++button) {
        pad.buttons.set(button, pad.state.values[button] >= pad.threshold);
    }
}

}  // namespace umberlok
