#pragma once

#include <iterator>

#include "engine/random.h"

namespace umberlok::soak {

// Dice of the soak's own, which leave the game's generator alone.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : random_(seed) {}

    int between(int lowest, int highest) { return lowest + static_cast<int>(random_.next() % (highest - lowest + 1)); }
    bool oneIn(int odds) { return between(1, odds) == 1; }

    // From a list that is not empty.
    auto pick(const auto& choices) { return choices[random_.next() % std::size(choices)]; }

private:
    Random random_;
};

}  // namespace umberlok::soak
