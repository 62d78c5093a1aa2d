#pragma once

#include <map>

#include "engine/input.h"
#include "platform/display.h"
#include "platform/pads.h"

namespace umberlok {

// Gathers what keyboard, pads, mouse and touch screen have done into one record a frame.
class Devices {
public:
    explicit Devices(const Display& display) : display_(display) {}

    InputRecord& poll();

private:
    struct Finger {
        Point at;
        bool lifted = false;
        bool reported = false;
    };

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void reportFingers();

    const Display& display_;
    Pads pads_;
    InputRecord record_;
    std::map<SDL_Scancode, int> heldKeys_;  // with the code that each went down as
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace umberlok
