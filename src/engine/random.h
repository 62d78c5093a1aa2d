#pragma once

#include <cstdint>

namespace umberlok {

// SplitMix64: the same sequence on every compiler, which the standard library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }  // from 0 up to, not including, 1
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_;
};

// Draws from the game's one generator. C++ leaves the order of operands and arguments open, so never put two in one
// expression.
double random(double below);
double randomRange(double from, double below);

// Does nothing when a test or a tool has fixed the seed.
void reseedFromClock();

}  // namespace umberlok
