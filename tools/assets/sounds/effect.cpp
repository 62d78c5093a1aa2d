/*
 * Reads recipes of effects and renders them to mono samples. Each heading opens an effect, and the
 * layers below it are added to it until the next. Rendering mixes the layers, adds reverb, cleans
 * and trims the result, and only then sets the level, so that loudness is measured on what will be
 * heard.
 */
#include "assets/sounds/effect.h"

#include "assets/sounds/space.h"
#include "assets/sounds/synth.h"
#include "assets/sounds/words.h"

namespace umberlok::assets {
namespace {

Effect parseHeading(const SourceLine& line) {
    Effect effect{.heading = line, .name = wordAt(line, 1)};
    Settings settings(line, 2);
    settings.read("level", effect.level, -60, 0);
    settings.read("reverb", effect.reverb, 0, 2);
    settings.read("room", effect.room, 0.1, 10);
    settings.finish();
    return effect;
}

// The game waits for some effects to finish before it plays them again, so none may linger unheard.
void trimTail(Samples& sound) {
    // Measured from the sound's own peak, so quiet effects keep their tails too. In pure silence
    // every sample is 0 and falls below even this, which leaves the sound empty.
    const double inaudible = toGain(peakLevel(sound) - 48);
    while (!sound.empty() && std::abs(sound.back()) < inaudible) sound.pop_back();
    fadeOut(sound, 0.01);
}

}  // namespace

std::vector<Effect> parseEffects(const std::vector<SourceLine>& lines) {
    std::vector<Effect> effects;
    for (const auto& line : lines) {
        if (line.words[0] == "effect") {
            effects.push_back(parseHeading(line));
            continue;
        }
        const auto layer = parseLayer(line);
        if (!layer) line.fail("unknown wave '" + line.words[0] + "'");
        if (effects.empty()) line.fail("a layer needs an 'effect' above it");
        if (layer->length == 0) line.fail("the layer needs a length or a decay");
        if (!layer->pitch && layer->wave != Wave::Noise) line.fail("the layer needs a pitch");
        effects.back().layers.push_back(*layer);
    }
    return effects;
}

Samples render(const Effect& effect) {
    Samples sound;
    unsigned seed = 0;
    // Counting the seeds gives each layer its own and the same one in every build.
    for (const auto& layer : effect.layers)
        mixInto(sound, synthesise(layer, {}, ++seed), toSamples(layer.start), layer.gain);
    if (effect.reverb > 0) mixInto(sound, reverberate(sound, effect.room), 0, effect.reverb);
    removeRumble(sound);
    trimTail(sound);
    if (sound.empty()) effect.heading.fail(effect.name + " is silent");

    amplify(sound, toGain(effect.level - momentLoudness(sound)));
    if (const double excess = peakLevel(sound) - CEILING; excess > 0) {
        // Adding a half before rounding ensures that the advice is enough: an excess of 2.2 asks
        // for 3.
        effect.heading.fail(effect.name + " would clip: lower its level by " +
                            std::to_string(std::lround(excess + 0.5)));
    }
    return sound;
}

}  // namespace umberlok::assets
