#pragma once

#include <unordered_map>
#include <vector>

#include "engine/picture.h"
#include "platform/sdl.h"

namespace umberlok {

// A piece of a surface in ARGB8888. Without a surface there is nothing to show.
struct Pixels {
    SDL_Surface* surface = nullptr;
    SDL_Rect area{};
    bool opaque = false;  // every pixel of the frame, so that laying it over anything only copies it
};

// The pixels of the built-in pictures and of those that the game has loaded from files, unpacked on first use.
class PictureStore {
public:
    Pixels frame(Picture picture, int number);
    void forget() { strips_.clear(); }  // frees the pixels; what is still wanted is unpacked again

private:
    struct Strip {
        Surface surface;
        std::vector<signed char> opaque;  // by frame, once looked at
    };

    std::unordered_map<const PictureInfo*, Strip> strips_;
};

}  // namespace umberlok
