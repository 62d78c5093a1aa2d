#pragma once

#include <string_view>

#include "engine/picture.h"

namespace umberlok {

// The player's supplies, belongings and compass, in screen coordinates.
void scrDrawHUD();

// An item of that type, pointing right. None for what cannot be taken from one level to the next.
Picture pictureOfCarried(std::string_view type);

}  // namespace umberlok
