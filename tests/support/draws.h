#pragma once

#include <utility>

#include "core/routines.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace umberlok {

// A copy of the game's generator, taken now, on which a test makes the draws that the rules call for, to compare them
// with what the game then does. The draws go through the game's own functions.
class Draws {
public:
    Draws() : twin_(runtime().generator()) {}

    int rand(int lo, int hi) {
        const OnTwin turn(twin_);
        return umberlok::rand(lo, hi);
    }
    double random(double below) {
        const OnTwin turn(twin_);
        return umberlok::random(below);
    }
    bool oneIn(int odds) { return rand(1, odds) == 1; }

    // Whether the game has drawn just as many numbers as this copy, no more and no fewer.
    bool keptPace() const { return twin_.state() == runtime().generator().state(); }

private:
    // Lends the copy to the game's functions while it lives.
    class OnTwin {
    public:
        explicit OnTwin(Random& twin) : twin_(twin) { std::swap(runtime().generator(), twin_); }
        OnTwin(const OnTwin&) = delete;
        OnTwin& operator=(const OnTwin&) = delete;
        ~OnTwin() { std::swap(runtime().generator(), twin_); }

    private:
        Random& twin_;
    };

    Random twin_;
};

}  // namespace umberlok
