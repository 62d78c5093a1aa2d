#include "platform/picture_store.h"

#include <SDL_image.h>

namespace umberlok {
namespace {

Surface loadPng(SDL_RWops* stream) {
    const Surface loaded(IMG_LoadTyped_RW(stream, /*freesrc=*/1, "PNG"));
    Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (converted) SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_BLEND);
    return converted;
}

}  // namespace

PictureStore::PictureStore() : atlas_(loadPng(streamOf(atlasPng()))) {
    if (!atlas_) failSdl("cannot unpack the pictures");
}

Pixels PictureStore::frame(Picture picture, int number) {
    const int width = picture->width;
    const int height = picture->height;
    if (picture->file.empty()) {
        const AtlasPlace& place = atlasPlace(picture);
        return {atlas_.get(),
                {place.x + number % place.columns * width, place.y + number / place.columns * height, width, height}};
    }
    const auto [entry, isNew] = strips_.try_emplace(picture.operator->());
    Surface& strip = entry->second;
    if (isNew) strip = loadPng(SDL_RWFromFile(std::string(picture->file).c_str(), "rb"));
    // The file may be damaged, or have changed since the game measured it.
    if (!strip || strip->w < width * picture->frames || strip->h < height) return {};
    return {strip.get(), {number * width, 0, width, height}};
}

}  // namespace umberlok
