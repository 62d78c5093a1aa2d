#pragma once

#include <random>

#include "assets/sounds/audio.h"
#include "assets/sounds/layer.h"

namespace umberlok::assets {

// The raw wave of a layer. Harmonics too high to be sampled are left out, so they cannot fold back as whistles.
class Oscillator {
public:
    Oscillator(const Layer& layer, unsigned seed);

    void tune(double hertz, double width, double index);
    double next();

private:
    double noise();
    void pluck();
    double vibrateString();

    const Layer& layer_;
    std::minstd_rand random_;
    const Samples* cycle_ = nullptr;
    double step_ = 0;  // cycles a sample
    double width_ = 0;
    double index_ = 0;
    double phase_ = 0;
    double modulatorPhase_ = 0;

    Samples string_;  // everything the string has done so far
    double stringLoss_ = 1;
};

}  // namespace umberlok::assets
