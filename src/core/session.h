#pragma once

#include <optional>

#include "engine/runtime.h"

namespace umberlok {

// The whole game, from start-up to its end, with no window. The program, the lab and the tests each drive one.
// It reads and writes its files in the current folder.
class Session : public Runtime {
public:
    // Runs the start-up, which leaves the game in its first visible room.
    explicit Session(SystemFacts system = {}, std::optional<std::uint64_t> seed = {});

    // For tools and tests: starts a level (0 is the tutorial) with the run as it stands.
    void startLevel(int level);

    // Takes in the run's life, money and supplies as well as the instances.
    std::uint64_t stateHash() const;
};

// The room in which the run plays its current level.
RoomId roomOfCurrentLevel();

}  // namespace umberlok
