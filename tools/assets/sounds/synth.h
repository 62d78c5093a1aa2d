#pragma once

#include "assets/sounds/audio.h"
#include "assets/sounds/layer.h"

namespace umberlok::assets {

// What a score asks of a layer. A layer with a pitch and a length of its own needs none of it.
struct Tone {
    double hertz = 440;
    double seconds = 0;
    double slide = 0;  // semitones away from its pitch at which it begins

    auto operator<=>(const Tone&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

// Begins and ends in silence. The same seed gives the same noise.
Samples synthesise(const Layer& layer, const Tone& tone, unsigned seed);

}  // namespace umberlok::assets
