#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace umberlok {

inline constexpr int FRAMES_PER_SECOND = 30;

// What the platform, or a test in its place, tells of the machine.
struct SystemFacts {
    enum Type { Desktop, Android, Ios };

    Type type = Desktop;
    Size display{640, 480};       // the monitor, in pixels
    std::string language = "en";  // two letters
    std::function<void(std::string_view line)> log;
};

// What the game wants of the window. The platform follows it after each frame.
struct Window {
    Size screen{320, 240};  // the game's image, which is scaled to fit
    Size size{800, 600};    // while not full screen
    bool fullscreen = false;
    bool cursorVisible = true;
};

const SystemFacts& systemFacts();
Window& window();
void debugLog(std::string_view line);

// Both happen when the frame ends, through the game-end event.
void endGame();
void restartGame();

}  // namespace umberlok
