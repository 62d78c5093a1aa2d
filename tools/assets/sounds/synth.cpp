/*
 * Synthesises one layer of a tone. The oscillator's wave runs through up to three filters and an
 * optional overdrive, and the envelope shapes the result last. Pitch, width, index and cutoffs
 * follow curves over the tone's length, but are updated only once per short block of samples to
 * save work, while the envelope is worked out for every sample.
 */
#include "assets/sounds/synth.h"

#include "assets/sounds/filter.h"
#include "assets/sounds/oscillator.h"

namespace umberlok::assets {
namespace {

constexpr std::size_t CONTROL_SAMPLES = 16;  // curves are followed in steps this long
constexpr double SLIDE_SECONDS = 0.09;
constexpr double VIBRATO_ONSET = 1.5;  // cycles: a player lands on the note before shaking it
constexpr double DECAY_DECIBELS = -48;

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}

// Vibrato and slide are added in semitones and bend the pitch together. At 5 Hz the vibrato
// reaches full depth after 0.3 seconds; a slide of -4 is down to -2 after 0.045. A layer with its
// own pitch curve ignores the tone's hertz but is still bent.
double pitchAt(const Layer& layer, const Tone& tone, double time) {
    const double cycles = time * layer.vibrato.hertz;
    const double vibrato = layer.vibrato.depth * std::min(cycles / VIBRATO_ONSET, 1.0) * std::sin(TAU * cycles);
    const double slide = tone.slide * std::max(1 - time / SLIDE_SECONDS, 0.0);
    const double hertz = layer.pitch ? layer.pitch.at(time, tone.seconds) : tone.hertz;
    return hertz * layer.ratio.at(time, tone.seconds) * std::exp2((vibrato + slide) / 12);
}

Samples oscillate(const Layer& layer, const Tone& tone, unsigned seed) {
    // The release comes on top of the tone's length, so the fade has samples to run in.
    Samples sound(toSamples(tone.seconds + layer.release));
    Oscillator oscillator(layer, seed);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // True for sample 0, so the oscillator is tuned before it is first asked for a sample.
        if (i % CONTROL_SAMPLES == 0) {
            const double time = timeOf(i);
            oscillator.tune(pitchAt(layer, tone, time), layer.width.at(time, tone.seconds),
                            layer.index.at(time, tone.seconds));
        }
        sound[i] = oscillator.next();
    }
    return sound;
}

// Without a cutoff curve the sound passes unchanged. The member pointer picks which of the
// filter's outputs is kept.
void sweep(Samples& sound, const Curve& cutoff, double Filter::Bands::*kept, double resonance, double seconds) {
    if (!cutoff) return;
    Filter filter;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (i % CONTROL_SAMPLES == 0) filter.tune(cutoff.at(timeOf(i), seconds), resonance);
        sound[i] = filter(sound[i]).*kept;
    }
}

void applyEnvelope(Samples& sound, const Layer& layer, double seconds) {
    // A factor for each sample that shrinks the distance to the sustain level by 48 dB over the
    // decay time. Without a decay it is 1, and the level stays at 1.
    const double fall = layer.decay > 0 ? toGain(DECAY_DECIBELS / (layer.decay * SAMPLE_RATE)) : 1;
    double level = 1;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = timeOf(i);
        if (time > layer.attack) level = layer.sustain + (level - layer.sustain) * fall;
        // Stays at 1 while the note is held, then falls to 0 over the release. It is squared
        // below, so halfway through the release a quarter of the gain is left.
        const double left = std::min(1 - (time - seconds) / layer.release, 1.0);
        double gain = std::min(time / layer.attack, level) * left * left;
        if (layer.tremolo.depth > 0)
            gain *= 1 - layer.tremolo.depth * (1 - std::cos(TAU * layer.tremolo.hertz * time)) / 2;
        sound[i] *= gain;
    }
}

}  // namespace

Samples synthesise(const Layer& layer, const Tone& tone, unsigned seed) {
    Tone played = tone;
    // A layer with a fixed length ignores how long the note is held; curves and envelope follow
    // the new length too.
    if (layer.length > 0) played.seconds = layer.length;

    Samples sound = oscillate(layer, played, seed);
    sweep(sound, layer.lowpass, &Filter::Bands::low, layer.resonance, played.seconds);
    sweep(sound, layer.bandpass, &Filter::Bands::band, layer.resonance, played.seconds);
    sweep(sound, layer.highpass, &Filter::Bands::high, Filter::FLAT, played.seconds);
    if (layer.drive > 0) {
        // Driven before the envelope, so the distortion does not thin out as the note fades.
        for (float& sample : sound) sample = std::tanh(sample * layer.drive);
    }
    applyEnvelope(sound, layer, played.seconds);
    return sound;
}

}  // namespace umberlok::assets
