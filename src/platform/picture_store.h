#pragma once

#include <map>

#include "engine/picture.h"
#include "platform/sdl.h"

namespace umberlok {

// A piece of a surface in ARGB8888. Without a surface there is nothing to show.
struct Pixels {
    SDL_Surface* surface = nullptr;
    SDL_Rect area{};
};

// The pixels of the built-in pictures and of those that the game has loaded from files.
class PictureStore {
public:
    PictureStore();

    Pixels frame(Picture picture, int number);

private:
    Surface atlas_;
    std::map<const PictureInfo*, Surface> strips_;
};

}  // namespace umberlok
