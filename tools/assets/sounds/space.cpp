/*
 * Adds the reflections of a space to a sound. The reverb feeds the sound to eight echoing delays
 * side by side, sums them, and passes the sum through four smearing delays in a row. The echo is
 * simpler: it places ever duller copies at equal distances, left and right in turn.
 */
#include "assets/sounds/space.h"

#include "assets/sounds/filter.h"

namespace umberlok::assets {
namespace {

// A ring of samples: out gives what was pushed a full length ago, and push overwrites that place.
// Callers must therefore read before they push, and the length must be at least 1.
class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    float out() const { return samples_[place_]; }
    void push(float sample) {
        samples_[place_] = sample + NOISE_FLOOR;
        if (++place_ == samples_.size()) place_ = 0;
    }

private:
    Samples samples_;
    std::size_t place_ = 0;
};

// The sound bouncing between two walls, which soak up its treble.
void addBounces(Samples& room, const Samples& sound, std::size_t length, double seconds) {
    constexpr float BRIGHTNESS = 0.65F;
    // The share of the 60 dB lost on one trip: if a trip takes a fortieth of the fading time, it
    // costs 1.5 dB.
    const float feedback = toGain(-60.0 * length / (seconds * SAMPLE_RATE));
    const float gain = std::sqrt(1 - feedback * feedback) / 2;  // a long tail is no louder than a short one
    Delay delay(length);
    float dulled = 0;
    for (std::size_t i = 0; i < room.size(); ++i) {
        dulled += (delay.out() - dulled) * BRIGHTNESS;
        delay.push(sound[i] + dulled * feedback);
        room[i] += dulled * gain;
    }
}

// Smears single reflections into a wash without colouring them.
void diffuse(Samples& room, std::size_t length) {
    constexpr float SMEAR = 0.6F;
    Delay delay(length);
    for (float& sample : room) {
        const float fed = sample + SMEAR * delay.out();
        // Both reads of the delay must see the same old sample, so the push comes last.
        sample = delay.out() - SMEAR * fed;
        delay.push(fed);
    }
}

// Schroeder's reverberator. A different stretch for each ear gives it width.
Samples reflect(Samples sound, double seconds, std::size_t stretch) {
    // Silence at the end gives the reflections room to fade; the room takes its length from here.
    sound.resize(sound.size() + toSamples(seconds));
    Filter mud(180);
    for (float& sample : sound) sample = mud(sample).high;

    Samples room(sound.size());
    // Unequal lengths keep the bounces from falling together and ringing at one pitch.
    for (const int length : {1087, 1213, 1361, 1499, 1657, 1811, 1973, 2153})
        addBounces(room, sound, length + stretch, seconds);
    for (const int length : {139, 241, 383, 569}) diffuse(room, length + stretch);
    return room;
}

}  // namespace

Samples reverberate(const Samples& sound, double seconds) {
    return reflect(sound, seconds, 0);
}

Stereo reverberate(const Stereo& sound, double seconds) {
    // The right ear's delays are each 31 samples longer, so 1087 becomes 1118.
    return {reflect(sound.left, seconds, 0), reflect(sound.right, seconds, 31)};
}

Stereo echo(const Stereo& sound, double delaySeconds) {
    constexpr int REPEATS = 6;
    constexpr double FEEDBACK = 0.45;
    Samples repeat = sound.left;
    mixInto(repeat, sound.right, 0, 1);
    Stereo echoes;
    for (int n = 1; n <= REPEATS; ++n) {
        Filter dull(4500);
        // The copy is filtered in place, so the dulling builds up from one repeat to the next.
        for (float& sample : repeat) sample = dull(sample).low;
        // The gains run 0.5, 0.225, 0.101 and so on, starting on the left. The half makes up for
        // adding two sides together.
        echoes.add(repeat, toSamples(n * delaySeconds), std::pow(FEEDBACK, n - 1) / 2, n % 2 == 0 ? 0.8 : -0.8);
    }
    return echoes;
}

}  // namespace umberlok::assets
