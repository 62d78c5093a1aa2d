#pragma once

#include "assets/sounds/audio.h"

namespace umberlok::assets {

// Each answers with the reflections alone, and runs on past the end of the sound until they have died away.

// A room in which sound takes so many seconds to fade by 60 dB.
Samples reverberate(const Samples& sound, double seconds);
Stereo reverberate(const Stereo& sound, double seconds);

// Repeats that bounce from side to side, each duller than the last.
Stereo echo(const Stereo& sound, double delaySeconds);

}  // namespace umberlok::assets
