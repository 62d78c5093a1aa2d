#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace umberlok::assets {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr double TAU = 2 * std::numbers::pi;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    // Pan runs from -1 (left) to 1 (right).
    void add(const Samples& sound, std::size_t start, double gain, double pan);
    void add(const Stereo& sound, std::size_t start, double gain);
};

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline double toGain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

// Lengthens the mix if the sound runs past its end.
void mixInto(Samples& mix, const Samples& sound, std::size_t start, double gain);
void amplify(Samples& sound, double gain);
void removeRumble(Samples& sound);
void fadeOut(Samples& sound, double seconds);

// Levels are in decibels of full scale. Loudness weighs the treble up and the deep bass down, roughly as the ear does.
double peakLevel(const Samples& sound);
double momentLoudness(const Samples& sound);    // of its loudest twentieth of a second
double sustainedLoudness(const Stereo& sound);  // over the stretches in which it is sounding

// Nothing may peak above this.
inline constexpr double CEILING = -1;

}  // namespace umberlok::assets
