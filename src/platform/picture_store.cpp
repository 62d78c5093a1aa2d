/*
 * Unpacks a picture's strip, with its frames side by side, into an ARGB8888 surface on first use
 * and hands out one frame as a rectangle of it. Strips are kept under the address of the picture's
 * description, and whether a frame is opaque is worked out once and kept with them. The surface
 * still belongs to the store, so a result is good only until forget().
 */
#include "platform/picture_store.h"

#include <algorithm>

#include <SDL_image.h>

namespace umberlok {
namespace {

Surface loadStrip(Picture picture) {
    SDL_RWops* stream = picture->file.empty() ? streamOf(builtInStrip(picture).png)
                                              : SDL_RWFromFile(std::string(picture->file).c_str(), "rb");
    const Surface loaded(IMG_LoadTyped_RW(stream, /*freesrc=*/1, "PNG"));
    Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (converted) SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_BLEND);
    return converted;
}

}  // namespace

Pixels PictureStore::frame(Picture picture, int number) {
    const int width = picture->width;
    const int height = picture->height;
    const auto [entry, isNew] = strips_.try_emplace(picture.operator->());
    Strip& strip = entry->second;
    if (isNew) {
        strip.surface = loadStrip(picture);
        // -1 stands for a frame not yet looked at, 0 for one with some transparency and 1 for an
        // opaque one.
        strip.opaque.assign(picture->frames, -1);
    }
    // A strip that failed to load stays in the map without a surface, so the file is not tried
    // again at each frame.
    const SDL_Surface* surface = strip.surface.get();
    // A file may be damaged, or have changed since the game measured it.
    if (!surface || surface->w < width * picture->frames || surface->h < height) return {};
    if (number < 0 || number >= picture->frames) return {};
    // With frames 32 wide, frame 3 starts at column 96.
    const SDL_Rect area{number * width, 0, width, height};
    signed char& opaque = strip.opaque[number];
    if (opaque < 0) {
        opaque = 1;
        for (int y = 0; y < height && opaque; ++y) {
            const Uint32* row = &pixelAt(*surface, area.x, y);
            opaque = std::all_of(row, row + width, [](Uint32 pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; });
        }
    }
    return {strip.surface.get(), area, opaque > 0};
}

}  // namespace umberlok
