#pragma once

#include <array>

#include "engine/input.h"
#include "platform/sdl.h"

namespace umberlok {

// The connected pads. A new one takes the lowest free slot and keeps it until it is unplugged.
class Pads {
public:
    void handle(const SDL_Event& event);
    void read(std::array<PadState, Pad::SLOT_COUNT>& states);

private:
    struct Slot {
        Owned<SDL_GameController, SDL_GameControllerClose> controller;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> tapped;  // since the last reading, so that a quick tap is not lost
    };

    Slot* slotOf(const SDL_GameController* controller);

    Subsystem controllers_{SDL_INIT_GAMECONTROLLER};
    std::array<Slot, Pad::SLOT_COUNT> slots_;
};

}  // namespace umberlok
