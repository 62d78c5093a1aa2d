#pragma once

#include "assets/sounds/audio.h"
#include "assets/sounds/song.h"

namespace umberlok::assets {

// Every track is brought to this loudness, which leaves the effects room to stand out.
inline constexpr double TRACK_LOUDNESS = -27;

// What rings on past the end of a looping song is heard at its start, as it would be on a second time through.
Stereo render(const Song& song);

}  // namespace umberlok::assets
