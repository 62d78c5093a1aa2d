#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/room.h"

namespace umberlok {

class oGame;

// The controller's menu. While it is open every other instance is inactive and the sound is held.
class PauseMenu {
public:
    explicit PauseMenu(oGame& game) : game_(game) {}

    void layOut();  // once, so that the items stay in place when another language brings another font
    void step();
    void draw() const;

    // Turns the music off or on, whether the menu is open or not.
    void switchMusic() const;

    int menuItemIndex = 0;

private:
    struct Item {
        std::string label;
        std::function<void()> choose;
    };

    std::vector<Item> items() const;
    void operate();
    void followHotkeys() const;

    void open() const;
    void close() const;
    void wakeRoom() const;
    void withRoomAwake(void (*action)()) const;

    void chooseMusic() const;
    void configure(RoomId configurationRoom) const;
    void menuDie() const;

    oGame& game_;
    int lineHeight_ = 0;
};

}  // namespace umberlok
