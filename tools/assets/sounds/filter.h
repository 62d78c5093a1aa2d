#pragma once

#include <algorithm>
#include <cmath>

#include "assets/sounds/audio.h"

namespace umberlok::assets {

// Added inside feedback loops: left to die away into denormal numbers, they run many times slower.
inline constexpr float NOISE_FLOOR = 1e-18F;

// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    static constexpr double FLAT = 0.707;

    struct Bands {
        double low;
        double band;
        double high;
    };

    explicit Filter(double hertz = 1000) { tune(hertz, FLAT); }

    void tune(double hertz, double resonance) {
        slope_ = std::tan(TAU / 2 * std::min(hertz / SAMPLE_RATE, 0.45));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Bands operator()(double input) {
        const double high = (input + NOISE_FLOOR - (damping_ + slope_) * band_ - low_) * scale_;
        const double band = band_ + slope_ * high;
        const double low = low_ + slope_ * band;
        band_ = band + slope_ * high + NOISE_FLOOR;
        low_ = low + slope_ * band;
        return {low, band * damping_, high};
    }

private:
    double slope_ = 0;
    double damping_ = 0;
    double scale_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace umberlok::assets
