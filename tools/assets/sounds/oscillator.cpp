/*
 * Produces a layer's raw wave one sample at a time. The caller tunes the oscillator before the
 * first sample and again whenever pitch, width or index moves; the phase runs on through a change,
 * so the wave does not jump. Most waves are read from one-cycle tables that are built on first use
 * and shared by all oscillators, while noise comes from the seeded generator and a string feeds on
 * its own past output.
 */
#include "assets/sounds/oscillator.h"

#include <map>
#include <numeric>

namespace umberlok::assets {
namespace {

constexpr int CYCLE_SAMPLES = 4096;
constexpr double HIGHEST_HARMONIC = 18000.0 / SAMPLE_RATE;
constexpr double MOST_HARMONICS = 256;

// A saw holds every harmonic at 0.6 / n. A triangle holds the odd ones with alternating signs:
// 0.8, then -0.8 / 9, then 0.8 / 25.
double harmonicStrength(Wave wave, int harmonic) {
    if (wave != Wave::Triangle) return 0.6 / harmonic;
    if (harmonic % 2 == 0) return 0;
    return (harmonic % 4 == 1 ? 0.8 : -0.8) / (harmonic * harmonic);
}

const Samples& sineCycle() {
    static const Samples cycle = [] {
        Samples sine(CYCLE_SAMPLES);
        for (int i = 0; i < CYCLE_SAMPLES; ++i) sine[i] = std::sin(TAU * i / CYCLE_SAMPLES);
        return sine;
    }();
    return cycle;
}

// One cycle of a triangle or a saw, summed from its first harmonics.
const Samples& cycleOf(Wave wave, int harmonics) {
    // Oscillators keep pointers to these tables. Adding to a std::map leaves its other elements
    // where they are, so the pointers stay good.
    static std::map<std::pair<Wave, int>, Samples> cycles;
    Samples& cycle = cycles[{wave, harmonics}];
    if (!cycle.empty()) return cycle;
    cycle.resize(CYCLE_SAMPLES);
    const Samples& sine = sineCycle();
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        const double strength = harmonicStrength(wave, harmonic);
        // The product stays within an int: at most 4095 * 256.
        for (int i = 0; i < CYCLE_SAMPLES; ++i) cycle[i] += strength * sine[i * harmonic % CYCLE_SAMPLES];
    }
    return cycle;
}

double lookUp(const Samples& cycle, double phase) {
    // Taking off the floor also brings a negative phase into the cycle: -0.25 reads at 0.75, which
    // is place 3072.
    const double place = (phase - std::floor(phase)) * CYCLE_SAMPLES;
    const auto before = static_cast<std::size_t>(place);
    const double from = cycle[before % CYCLE_SAMPLES];
    return from + (cycle[(before + 1) % CYCLE_SAMPLES] - from) * (place - before);
}

}  // namespace

Oscillator::Oscillator(const Layer& layer, unsigned seed) : layer_(layer), random_(seed), cycle_(&sineCycle()) {}

void Oscillator::tune(double hertz, double width, double index) {
    // The cap leaves at least the fundamental in the table, since the division below then gives 1
    // or more.
    step_ = std::min(hertz / SAMPLE_RATE, HIGHEST_HARMONIC);
    width_ = width;
    // At 440 Hz 40 harmonics fit below 18000 Hz; at 20 Hz 900 would, and the limit of 256 applies.
    const int harmonics = static_cast<int>(std::min(HIGHEST_HARMONIC / step_, MOST_HARMONICS));
    switch (layer_.wave) {
        case Wave::Triangle: cycle_ = &cycleOf(Wave::Triangle, harmonics); break;
        case Wave::Saw:
        case Wave::Pulse: cycle_ = &cycleOf(Wave::Saw, harmonics); break;
        case Wave::Fm: {
            // The sidebands that matter reach about two beyond the index.
            const double sidebands = (0.5 - step_) / (step_ * layer_.modulator);
            // With a step of 0.1 and a modulator of 1, four sidebands fit below half the sample
            // rate, so the index may reach 2.
            index_ = std::min(index, std::max(sidebands - 2, 0.1));
            break;
        }
        case Wave::String:
            // The loss for one trip round the string, so that 60 dB are gone after layer_.ring
            // seconds: a ring of 2 at 100 Hz makes 200 trips of 0.3 dB.
            stringLoss_ = toGain(-60 / (layer_.ring * hertz));
            // Later calls only retune; plucking again would wipe out the vibration so far.
            if (string_.empty()) pluck();
            break;
        case Wave::Sine:
        case Wave::Noise: break;
    }
}

double Oscillator::next() {
    const double phase = phase_;
    phase_ += step_;
    switch (layer_.wave) {
        case Wave::Noise: return noise();
        case Wave::String: return vibrateString();
        // The difference of two saws, one of them shifted by the width, is a pulse, and it has no
        // more harmonics than they do.
        case Wave::Pulse: return lookUp(*cycle_, phase) - lookUp(*cycle_, phase + width_);
        case Wave::Fm:
            modulatorPhase_ += step_ * layer_.modulator;
            return lookUp(*cycle_, phase + index_ / TAU * lookUp(*cycle_, modulatorPhase_));
        default: return lookUp(*cycle_, phase);
    }
}

// The standard distributions differ between libraries; the generator itself does not.
double Oscillator::noise() {
    return 2.0 * random_() / std::minstd_rand::max() - 1;
}

// Pulls the string aside near one end. The noise is the scrape of the pick.
void Oscillator::pluck() {
    constexpr double PICK_PLACE = 0.14;
    constexpr double SCRAPE = 0.12;
    string_.resize(static_cast<std::size_t>(1 / step_) + 2);
    for (std::size_t i = 0; i < string_.size(); ++i) string_[i] = (i * step_ < PICK_PLACE) + SCRAPE * noise();
    // Without its mean removed, the string would carry a constant offset round the loop, where
    // averaging neighbours does not dull it.
    const float offset = std::accumulate(string_.begin(), string_.end(), 0.0F) / string_.size();
    for (float& sample : string_) sample -= offset;
}

// Karplus and Strong's string: each sample is a slightly dulled copy of the one a period earlier.
double Oscillator::vibrateString() {
    // The two values averaged below lie one sample apart, so starting half a sample early centres
    // them a full period back. With 102 samples and a period of 100.5, place is 1 and the centre
    // 1.5. If the pitch drops until the period outgrows the history, the oldest samples serve.
    const double place = std::max(string_.size() - 1 / step_ - 0.5, 0.0);
    const auto before = static_cast<std::size_t>(place);
    const double first = std::lerp(string_[before], string_[before + 1], place - before);
    const double second = std::lerp(string_[before + 1], string_[before + 2], place - before);
    string_.push_back(stringLoss_ * (first + second) / 2);
    return string_.back();
}

}  // namespace umberlok::assets
