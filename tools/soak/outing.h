#pragma once

#include "core/global.h"
#include "core/session.h"
#include "soak/hands.h"
#include "soak/watch.h"

namespace umberlok::soak {

// One launch of the game in the current folder, played at random through a few rooms. Its seed decides everything.
class Outing {
public:
    // Following this from any seed goes round all the places where an outing can start.
    static std::uint64_t seedAfter(std::uint64_t seed);
    static std::string describe(std::uint64_t seed);

    Outing(std::uint64_t seed, std::uint64_t mostFrames, Sightings& sightings);

    // Tells how many frames it took. Throws a std::runtime_error when something is amiss.
    std::uint64_t run();

private:
    bool isOver() const { return session_.ended() || session_.frameCount() >= mostFrames_; }
    void runFrame(const InputRecord& record);
    void play(int frames);
    void standBy();
    void leaveRoom();
    void tryToLeave(int frame);

    std::uint64_t seed_;
    std::uint64_t mostFrames_;
    Chance chance_;
    Hands::Device device_;
    Hands hands_;
    Session session_;
    Bindings firstBindings_ = global;
    Watch watch_;
    bool wasInDoorway_ = false;  // a changing door lets the player out where they went in
};

}  // namespace umberlok::soak
