#pragma once

#include <SDL.h>

namespace umberlok {

// The engine's code for a key, or 0. It goes by what is printed on the key; where the layout prints something that has
// no code (Cyrillic, or the accents in the top row of a French keyboard), by the key's place.
int keyCode(const SDL_Keysym& key);

}  // namespace umberlok
