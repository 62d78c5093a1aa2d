#pragma once

#include <map>

#include "engine/input.h"
#include "soak/chance.h"

namespace umberlok::soak {

// Somebody who plays at random: mostly with the game's controls as they are bound, but now and then with any key at
// all.
class Hands {
public:
    enum Device { KEYBOARD, PAD, TOUCH };

    Hands(Device device, std::uint64_t seed) : device_(device), chance_(seed) {}

    // Each gives the input of one frame.
    const InputRecord& play();
    const InputRecord& rest();
    const InputRecord& tap(int key);  // and nothing else

    void type(std::string_view capitals);  // over the next frames of play, and then Enter

private:
    void beginFrame();
    void hold(int code, int frames);  // a key or a button of the pad
    void workControls();
    void pressStrayKey();
    void workMouse();
    void workPads();
    void workFingers();
    Point anywhereOnScreen();

    Device device_;
    Chance chance_;
    InputRecord record_;
    std::map<int, int> framesLeft_;  // of each key and pad button that is down
    std::string toType_;
};

}  // namespace umberlok::soak
