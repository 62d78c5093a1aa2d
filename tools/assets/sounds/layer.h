#pragma once

#include <optional>
#include <vector>

#include "assets/common/source.h"
#include "assets/sounds/filter.h"

namespace umberlok::assets {

enum class Wave { Sine, Triangle, Saw, Pulse, Fm, String, Noise };

// A value that glides through evenly spaced points, by equal ratios as pitch does, and stays at the last.
struct Curve {
    std::vector<double> points;
    double seconds = 0;  // 0: as long as the note

    explicit operator bool() const { return !points.empty(); }
    double at(double time, double noteSeconds) const;
};

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

// One oscillator with its filters and envelope. Effects and instruments are both stacks of these.
struct Layer {
    Wave wave = Wave::Sine;
    Curve pitch;  // none: that of the note
    Curve ratio{{1}};
    Curve width{{0.5}};
    Curve index{{1}};
    double modulator = 1;
    double ring = 2;
    Wobble vibrato;
    Wobble tremolo;

    Curve lowpass;
    Curve highpass;
    Curve bandpass;
    double resonance = Filter::FLAT;
    double drive = 0;

    double start = 0;
    double length = 0;  // 0: the decay of a sound that dies away, else that of the note
    double attack = 0.002;
    double decay = 0;  // 0: holds its level
    double sustain = 0;
    double release = 0.02;

    double gain = 1;
    double pan = 0;
};

// Nothing if the line does not begin with the name of a wave.
std::optional<Layer> parseLayer(const SourceLine& line);

}  // namespace umberlok::assets
