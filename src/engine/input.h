#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace umberlok {

// Key codes are stored in players' files. Letters and digits have the codes of their capitals: 'Z', '7'.
namespace Key {
// clang-format off
enum : int {
    Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control, Alt, Pause, CapsLock, Escape = 27,
    Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down, Insert = 45, Delete,
    Numpad0 = 96,  // to 105
    Multiply = 106, Add, Subtract = 109, Decimal, Divide,
    F1 = 112,  // to 123
    NumLock = 144, ScrollLock, Semicolon = 186, Equals, Comma, Minus, Period, Slash, Backquote,
    LeftBracket = 219, Backslash, RightBracket, Quote,
    COUNT = 256,
};
// clang-format on
}  // namespace Key

// So are the codes of a pad's buttons and axes.
namespace Pad {
// clang-format off
enum : int {
    A = 32769, B, X, Y, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, Back, Start, LeftStick, RightStick,
    Up, Down, Left, Right, LeftX, LeftY, RightX, RightY,
    FIRST_BUTTON = A, LAST_BUTTON = Right, BUTTON_COUNT = 16, CONTROL_COUNT = 20, SLOT_COUNT = 4,
};
// clang-format on
}  // namespace Pad

enum class MouseButton { Left, Right, Middle };

struct KeyEvent {
    int code = 0;  // after mapKey
    int rawCode = 0;
    bool pressed = false;  // or released
};

// Sent to every instance that handles the mouse, wherever the pointer is; Entered and Left only to the one concerned.
struct MouseEvent {
    enum Action { Pressed, Held, Released, WheelUp, WheelDown, Entered, Left };

    Action action = Pressed;
    MouseButton button = MouseButton::Left;
    bool over = false;  // the pointer is on the receiver's mask
};

struct PadEvent {
    bool found = false;  // or lost
    int slot = 0;
};

struct PadState {
    bool connected = false;
    std::string description;
    std::array<float, Pad::CONTROL_COUNT> values{};  // by code, from Pad::A: buttons from 0 to 1, axes from -1 to 1

    float& operator[](int code) { return values.at(code - Pad::FIRST_BUTTON); }
};

// All that the devices tell one frame. Keys and mouse buttons come as changes, so that a tap between two frames is not
// lost.
struct InputRecord {
    struct KeyChange {
        int code = 0;
        bool down = false;
    };
    struct MouseChange {
        MouseButton button = MouseButton::Left;
        bool down = false;
    };

    std::vector<KeyChange> keys;
    std::vector<MouseChange> mouseButtons;
    int wheel = 0;  // notches; up is positive
    bool focusLost = false;
    bool quit = false;

    Point mouse;                 // in pixels of the screen
    std::vector<Point> touches;  // likewise
    std::array<PadState, Pad::SLOT_COUNT> pads;

    // Makes the record ready for the next frame.
    void clearChanges();
};

// A rectangle of the screen that holds a key while it is touched.
struct TouchKey {
    double left = 0;
    double top = 0;
    double size = 0;
    int code = 0;
};

// The state of the devices in this frame. Edges last one frame; a code or a slot out of range counts as not held.
class Input {
public:
    bool keyHeld(int code) const { return keys_.held.has(code); }
    bool keyPressed(int code) const { return keys_.pressed.has(code); }
    bool keyReleased(int code) const { return keys_.released.has(code); }
    const std::vector<KeyEvent>& keyEvents() const { return keyEvents_; }
    void mapKey(int from, int to);
    void setTouchKeys(std::vector<TouchKey> keys) { touchKeys_ = std::move(keys); }

    bool padConnected(int slot) const { return pad(slot).state.connected; }
    const std::string& padDescription(int slot) const { return pad(slot).state.description; }
    bool padHeld(int slot, int code) const { return pad(slot).buttons.held.has(padIndex(code)); }
    bool padPressed(int slot, int code) const { return pad(slot).buttons.pressed.has(padIndex(code)); }
    bool padReleased(int slot, int code) const { return pad(slot).buttons.released.has(padIndex(code)); }
    double padValue(int slot, int code) const;         // of a button or an axis
    void setPadThreshold(int slot, double threshold);  // the travel from which a button counts as held
    const std::vector<PadEvent>& padEvents() const { return padEvents_; }

    Point mouseOnScreen() const { return mouse_; }
    Point mouseInRoom() const;
    bool mouseHeld(MouseButton button) const { return mouseButtons_.held.has(static_cast<int>(button)); }
    bool mousePressed(MouseButton button) const { return mouseButtons_.pressed.has(static_cast<int>(button)); }
    bool mouseReleased(MouseButton button) const { return mouseButtons_.released.has(static_cast<int>(button)); }
    int wheel() const { return wheel_; }

    void sample(const InputRecord& record);
    void clearEdges();

private:
    struct Codes : std::bitset<Key::COUNT> {
        bool has(int code) const { return code >= 0 && code < Key::COUNT && (*this)[code]; }
    };
    struct Buttons {
        Codes held;
        Codes pressed;
        Codes released;

        bool set(int code, bool down);  // tells whether that was a change
        void clearEdges() { pressed = released = {}; }
    };
    struct PadSlot {
        PadState state;
        Buttons buttons;
        double threshold = 0.5;
    };

    static int padIndex(int code) { return code < Pad::FIRST_BUTTON ? -1 : code - Pad::FIRST_BUTTON; }
    const PadSlot& pad(int slot) const;
    int mapped(int rawCode) const { return keyMap_[rawCode] ? keyMap_[rawCode] : rawCode; }
    void setKey(Codes& source, int rawCode, bool down);
    void sampleTouches(const std::vector<Point>& touches);
    void samplePad(int slot, const PadState& state, bool released);

    Codes typed_;  // by raw code
    Codes touched_;
    Buttons keys_;
    std::array<int, Key::COUNT> keyMap_{};
    std::vector<KeyEvent> keyEvents_;
    std::vector<TouchKey> touchKeys_;
    std::array<PadSlot, Pad::SLOT_COUNT> pads_;
    std::vector<PadEvent> padEvents_;
    Buttons mouseButtons_;
    Point mouse_;
    int wheel_ = 0;
};

Input& input();

}  // namespace umberlok
