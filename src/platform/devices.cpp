#include "platform/devices.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace umberlok {
namespace {

// Where a pointer that has left the window is: over nothing that the game shows.
constexpr Point NOWHERE{-1e6, -1e6};

// While a button is held the window keeps the pointer, and goes on telling where it is: a slider may be dragged past
// the window's edge.
bool hasLeftWindow() {
    return SDL_GetMouseState(nullptr, nullptr) == 0;
}

}  // namespace

InputRecord& Devices::poll() {
    record_.clearChanges();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    pads_.read(record_.pads);
    reportFingers();
    return record_;
}

void Devices::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: record_.quit = true; break;
        case SDL_WINDOWEVENT:
            record_.focusLost |= event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && hasLeftWindow()) record_.mouse = NOWHERE;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_MOUSEMOTION: record_.mouse = display_.toImage({event.motion.x + 0.5, event.motion.y + 0.5}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: record_.wheel += event.wheel.y; break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        default: pads_.handle(event);
    }
}

// Two keys may share a code, as the Shift keys do: it is released with the last of them.
void Devices::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    if (event.type == SDL_KEYDOWN) {
        const int code = heldKeys_[event.keysym.scancode] = keyCode(event.keysym);
        record_.keys.push_back({code, true});
    } else if (const auto released = heldKeys_.extract(event.keysym.scancode)) {
        const int code = released.mapped();
        const bool stillHeld = std::ranges::any_of(heldKeys_, [&](const auto& key) { return key.second == code; });
        if (!stillHeld) record_.keys.push_back({code, false});
    }
}

void Devices::handleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) record_.mouseButtons.push_back({MouseButton::Left, down});
    if (event.button == SDL_BUTTON_RIGHT) record_.mouseButtons.push_back({MouseButton::Right, down});
    if (event.button == SDL_BUTTON_MIDDLE) record_.mouseButtons.push_back({MouseButton::Middle, down});
}

void Devices::handleFinger(const SDL_TouchFingerEvent& event) {
    const Size window = display_.windowSize();
    Finger& finger = fingers_[event.fingerId];
    finger.at = display_.toImage({event.x * window.width, event.y * window.height});
    finger.lifted = event.type == SDL_FINGERUP;
}

// A finger that came and went between two frames still touches for one.
void Devices::reportFingers() {
    std::erase_if(fingers_, [](const auto& entry) { return entry.second.lifted && entry.second.reported; });
    record_.touches.clear();
    for (auto& [id, finger] : fingers_) {
        record_.touches.push_back(finger.at);
        finger.reported = true;
    }
}

}  // namespace umberlok
