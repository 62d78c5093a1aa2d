/*
 * Keeps the opened game controllers in a fixed row of slots and turns them into pad states.
 * handle() takes SDL's events, which fill a slot, empty it or note a tapped button; read() then
 * asks each controller for its present state and adds the taps noted since the last reading. A
 * slot without a controller is free, and its index is also the pad's index in the states.
 */
#include "platform/pads.h"

#include <algorithm>
#include <utility>

namespace umberlok {
namespace {

constexpr std::pair<int, SDL_GameControllerButton> BUTTONS[] = {
    {Pad::A, SDL_CONTROLLER_BUTTON_A},
    {Pad::B, SDL_CONTROLLER_BUTTON_B},
    {Pad::X, SDL_CONTROLLER_BUTTON_X},
    {Pad::Y, SDL_CONTROLLER_BUTTON_Y},
    {Pad::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {Pad::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {Pad::Back, SDL_CONTROLLER_BUTTON_BACK},
    {Pad::Start, SDL_CONTROLLER_BUTTON_START},
    {Pad::LeftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {Pad::RightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {Pad::Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {Pad::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {Pad::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {Pad::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

constexpr std::pair<int, SDL_GameControllerAxis> AXES[] = {
    {Pad::LeftTrigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT},
    {Pad::RightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
    {Pad::LeftX, SDL_CONTROLLER_AXIS_LEFTX},
    {Pad::LeftY, SDL_CONTROLLER_AXIS_LEFTY},
    {Pad::RightX, SDL_CONTROLLER_AXIS_RIGHTX},
    {Pad::RightY, SDL_CONTROLLER_AXIS_RIGHTY},
};

}  // namespace

// Asked for null, it finds the lowest free slot, since a free one holds no controller.
Pads::Slot* Pads::slotOf(const SDL_GameController* controller) {
    const auto found =
        std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.controller.get() == controller; });
    return found == slots_.end() ? nullptr : &*found;
}

void Pads::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // SDL may announce a pad twice, and counts how often it was opened.
        Slot added{decltype(Slot::controller)(SDL_GameControllerOpen(event.cdevice.which))};
        Slot* vacant = slotOf(nullptr);
        // If the pad is not stored, the destructor of added closes it, which takes back the extra
        // opening. A failed opening is null, which matches the vacant slot itself, so nothing is
        // stored then either.
        if (vacant && !slotOf(added.controller.get())) *vacant = std::move(added);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // The event for a new pad carries a device index, but this one an instance id. Assigning
        // an empty slot closes the controller and drops its taps.
        if (Slot* slot = slotOf(SDL_GameControllerFromInstanceID(event.cdevice.which))) *slot = {};
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX) {
        if (Slot* slot = slotOf(SDL_GameControllerFromInstanceID(event.cbutton.which)))
            slot->tapped.set(event.cbutton.button);
    }
}

void Pads::read(std::array<PadState, Pad::SLOT_COUNT>& states) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        SDL_GameController* controller = slots_[i].controller.get();
        // Taken even from a free slot, so that no tap is left over for a later reading.
        const auto tapped = std::exchange(slots_[i].tapped, {});
        PadState& state = states[i] = {};
        if (!controller) continue;
        const char* name = SDL_GameControllerName(controller);
        state.connected = true;
        state.description = name ? name : "";
        for (const auto& [code, button] : BUTTONS) {
            // A button pressed and released between two readings still counts as down for one.
            state[code] = tapped[button] || SDL_GameControllerGetButton(controller, button) ? 1 : 0;
        }
        for (const auto& [code, axis] : AXES) {
            // The axis runs from -32768 to 32767, so its lowest value would come out just below -1
            // without the limit.
            state[code] = std::max(SDL_GameControllerGetAxis(controller, axis) / float{SDL_JOYSTICK_AXIS_MAX}, -1.0F);
        }
    }
}

}  // namespace umberlok
