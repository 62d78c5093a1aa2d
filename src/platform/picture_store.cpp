#include "platform/picture_store.h"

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
    Surface& strip = entry->second;
    if (isNew) strip = loadStrip(picture);
    // A file may be damaged, or have changed since the game measured it.
    if (!strip || strip->w < width * picture->frames || strip->h < height) return {};
    return {strip.get(), {number * width, 0, width, height}};
}

}  // namespace umberlok
