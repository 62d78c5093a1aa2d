#include "frontend/control_labels.h"

#include "core/common.h"
#include "frontend/settings.h"

namespace umberlok {
namespace {

constexpr std::array<std::string_view, Pad::BUTTON_COUNT> BUTTON_NAMES{
    "A", "B", "X", "Y", "LB", "RB", "LT", "RT", "BACK", "START", "LSTICK", "RSTICK", "UP", "DOWN", "LEFT", "RIGHT"};

// From 0 to 9. The missing signs have no place in a level's name or texts.
constexpr std::array<std::string_view, 10> SHIFTED_DIGITS{")", "!", "@", "", "$", "%", "", "&", "", "("};

bool isLetter(int code) {
    return code >= 'A' && code <= 'Z';
}

std::string character(int code) {
    return {static_cast<char>(code)};
}

}  // namespace

std::optional<std::string> keyName(int code) {
    switch (code) {
        case Key::Up: return tr("UP ARR");
        case Key::Down: return tr("DOWN ARR");
        case Key::Left: return tr("LEFT ARR");
        case Key::Right: return tr("RIGHT ARR");
        case Key::Shift: return "SHIFT";
        case Key::Control: return "CTRL";
        case Key::Alt: return "ALT";
        case Key::Space: return "SPACE";
        default: break;
    }
    if (code == global.keyEnter) return "ENTER";
    if (isLetter(code)) return character(code);
    return {};
}

std::string scrGetKey(int code) {
    return keyName(code).value_or(std::to_string(code));
}

// A player's own table of labels replaces the built-in one entirely, even when it names no button at all. Only the
// file's presence is looked at again: its labels are those read at start-up.
std::string scrGetJoy(int code) {
    std::string number = std::to_string(code);
    if (hasGamepadMapping()) {
        const auto label = global.gamepadMapping.find(number);
        return label == global.gamepadMapping.end() || label->second.empty() ? number : toUpper(label->second);
    }
    if (code < Pad::FIRST_BUTTON || code > Pad::LAST_BUTTON) return number;
    return std::string(BUTTON_NAMES[code - Pad::FIRST_BUTTON]);
}

std::string controlLabel(int keyCode, int padCode) {
    return global.gamepadOn ? scrGetJoy(padCode) : scrGetKey(keyCode);
}

std::string scrGetChar(int code) {
    if (code >= '0' && code <= '9') {
        return input().keyHeld(Key::Shift) ? std::string(SHIFTED_DIGITS[code - '0']) : character(code);
    }
    if (isLetter(code) || code == Key::Space) return character(code);
    if (code == Key::Period) return ".";
    return code == Key::Slash ? "?" : "";
}

}  // namespace umberlok
