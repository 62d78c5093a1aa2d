/*
 * Renders a parsed song to a finished stereo track. An instrument's notes are synthesised and laid
 * at their times, the part is levelled by its measured loudness, and shares of it go to an echo
 * and a reverb common to the instruments. The mix is then filtered and cut to length before it is
 * measured for the final gain, so that gain takes in what those steps changed.
 */
#include "assets/sounds/mixdown.h"

#include <algorithm>
#include <map>

#include "assets/sounds/space.h"
#include "assets/sounds/synth.h"
#include "assets/sounds/words.h"

namespace umberlok::assets {
namespace {

Stereo playTone(const Instrument& instrument, const Tone& tone) {
    Stereo sound;
    // Seeds follow from pitch and layer order, so a tone renders alike on every run while its
    // layers differ: at 261.6 Hz the first two get 262 and 263.
    auto seed = static_cast<unsigned>(tone.hertz);
    for (const auto& layer : instrument.layers) {
        const double pan = std::clamp(instrument.pan + layer.pan, -1.0, 1.0);
        sound.add(synthesise(layer, tone, ++seed), toSamples(layer.start), layer.gain, pan);
    }
    return sound;
}

Stereo perform(const Song& song, const Instrument& instrument) {
    std::map<Tone, Stereo> played;  // most notes come many times
    Stereo part;
    for (const auto& note : instrument.notes) {
        const double start = song.timeOf(note.start);
        // Swing makes a length depend on whether the start is odd or even: with swing 0.2 a
        // one-step note lasts 1.2 steps from an even step and 0.8 from an odd one. Measuring from
        // step 0 or 1, not from the real start, keeps rounding from making equal lengths differ
        // and miss the cache.
        const double seconds = song.timeOf(note.start % 2 + note.steps) - song.timeOf(note.start % 2);
        const Tone tone{toHertz(note.key), seconds * instrument.gate, static_cast<double>(note.slide)};
        if (!played.contains(tone)) played[tone] = playTone(instrument, tone);
        part.add(played[tone], toSamples(start), note.strength);
    }
    return part;
}

Stereo mixInstruments(const Song& song) {
    Stereo mix;
    Stereo toEcho;
    Stereo toReverb;
    for (const auto& [name, instrument] : song.instruments) {
        const Stereo part = perform(song, instrument);
        const double gain = toGain(instrument.level - sustainedLoudness(part));
        mix.add(part, 0, gain);
        if (instrument.echo > 0) toEcho.add(part, 0, gain * instrument.echo);
        if (instrument.reverb > 0) toReverb.add(part, 0, gain * instrument.reverb);
    }
    mix.add(echo(toEcho, song.echoSteps * song.stepSeconds()), 0, 1);
    mix.add(reverberate(toReverb, song.room), 0, 1);
    return mix;
}

void cutToLength(Samples& channel, const Song& song) {
    const std::size_t length = toSamples(song.timeOf(song.steps) + song.tail);
    if (song.tail == 0) {
        // Wraps as often as needed: with a length of 10, samples 13 and 23 both land on 3.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    channel.resize(length);
    fadeOut(channel, song.tail);
}

}  // namespace

Stereo render(const Song& song) {
    Stereo mix = mixInstruments(song);
    for (Samples* channel : {&mix.left, &mix.right}) {
        removeRumble(*channel);
        cutToLength(*channel, song);
    }
    // One gain, measured over both sides, keeps the stereo balance.
    const double gain = toGain(TRACK_LOUDNESS - sustainedLoudness(mix));
    for (Samples* channel : {&mix.left, &mix.right}) {
        amplify(*channel, gain);
        if (peakLevel(*channel) > CEILING) song.heading.fail(song.name + " would clip: soften its sharpest instrument");
    }
    return mix;
}

}  // namespace umberlok::assets
