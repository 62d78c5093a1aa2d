#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace umberlok {
struct KindInfo;
}

// What must hold of any game, however it is played. Each check throws a std::runtime_error that says what does not.

namespace umberlok::soak {

// Puts the last frame through the renderer, which is too slow for every one.
void paintScreen();

// What has been seen so far.
struct Sightings {
    std::set<std::string> rooms;
    std::set<const KindInfo*> kinds;
};

// Looks at the room after each frame.
class Watch {
public:
    explicit Watch(Sightings& sightings) : sightings_(sightings) {}

    void look();

private:
    Sightings& sightings_;
    std::uint64_t newestId_ = 0;
};

// Looks at a room that is left to itself. Swarms come and go, so it is the low tide of each kind that must not keep
// rising.
class LeakWatch {
public:
    static constexpr int FRAMES_A_TIDE = 200;
    static constexpr int TIDES = 10;

    void look();

private:
    struct Tide {
        int lowest = 0;
        int lowestBefore = 0;
        int rises = 0;
    };

    std::map<std::string_view, Tide> tides_;
    int frames_ = 0;
};

}  // namespace umberlok::soak
