#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/sounds/audio.h"

namespace umberlok::assets {

// Whole files in memory. The same sound always gives the same bytes.
std::string encodeWav(const Samples& sound);
std::string encodeVorbis(const Stereo& sound);

// The channels of either kind of file.
std::vector<Samples> decode(std::string_view bytes);

}  // namespace umberlok::assets
