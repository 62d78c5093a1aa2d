/*
 * Mixes sounds, shapes them and measures their levels. Both loudness measures rest on the same
 * weighted block powers: one seeks the loudest short run of blocks, the other averages the blocks
 * that are not too quiet. Changing the weighting therefore shifts both.
 */
#include "assets/sounds/audio.h"

#include <algorithm>
#include <numeric>

#include "assets/sounds/filter.h"

namespace umberlok::assets {
namespace {

double powerLevel(double power) {
    // The floor keeps silence finite, at -200 decibels.
    return 10 * std::log10(std::max(power, 1e-20));
}

// The mean power of each block of a sound, as the ear weighs it.
std::vector<double> blockPowers(const Samples& sound, double blockSeconds) {
    constexpr double TREBLE_LIFT = 0.6;
    const std::size_t block = toSamples(blockSeconds);
    Filter bass(60);
    Filter treble(1500);
    // The extra block takes the remainder: 1000 samples in blocks of 441 need three. It also means
    // that even an empty sound has one block, of power 0.
    std::vector<double> powers(sound.size() / block + 1);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double heard = bass(sound[i]).high + TREBLE_LIFT * treble(sound[i]).high;
        powers[i / block] += heard * heard / block;
    }
    return powers;
}

}  // namespace

void Stereo::add(const Samples& sound, std::size_t start, double gain, double pan) {
    // The squares of the two gains always add up to 2, so panning keeps the power: 1 and 1 in the
    // middle, 0 and 1.414 at the far right.
    mixInto(left, sound, start, gain * std::sqrt(1 - pan));
    mixInto(right, sound, start, gain * std::sqrt(1 + pan));
}

void Stereo::add(const Stereo& sound, std::size_t start, double gain) {
    mixInto(left, sound.left, start, gain);
    mixInto(right, sound.right, start, gain);
}

void mixInto(Samples& mix, const Samples& sound, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * static_cast<float>(gain);
}

void amplify(Samples& sound, double gain) {
    for (float& sample : sound) sample *= static_cast<float>(gain);
}

void removeRumble(Samples& sound) {
    Filter filter(25);
    for (float& sample : sound) sample = filter(sample).high;
}

void fadeOut(Samples& sound, double seconds) {
    const std::size_t length = std::min(sound.size(), toSamples(seconds));
    // Runs backwards from the last sample, which becomes exactly 0.
    for (std::size_t i = 0; i < length; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / length;
}

double peakLevel(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return powerLevel(peak * peak);
}

double momentLoudness(const Samples& sound) {
    constexpr std::size_t BLOCKS = 5;
    const auto powers = blockPowers(sound, 0.01);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        // A running sum: each block enters once and leaves five blocks later.
        sum += powers[i] - (i >= BLOCKS ? powers[i - BLOCKS] : 0);
        loudest = std::max(loudest, sum);
    }
    return powerLevel(loudest / BLOCKS);
}

double sustainedLoudness(const Stereo& sound) {
    constexpr double BLOCK_SECONDS = 0.4;
    constexpr double SOUNDING = 0.05;  // of the loudest block's power
    auto powers = blockPowers(sound.left, BLOCK_SECONDS);
    const auto right = blockPowers(sound.right, BLOCK_SECONDS);
    // Both channels must have the same length.
    for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = (powers[i] + right[i]) / 2;

    const double gate = SOUNDING * std::ranges::max(powers);
    // The loudest block always passes its own gate, even in silence, so the division below never
    // meets an empty list.
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return powerLevel(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

}  // namespace umberlok::assets
