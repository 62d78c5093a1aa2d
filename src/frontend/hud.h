#pragma once

namespace umberlok {

// The player's supplies, belongings and compass, in screen coordinates.
void scrDrawHUD();

}  // namespace umberlok
