/*
 * Turns stored pictures and screens into images, and saves images as PNG files.
 */
#pragma once

#include <filesystem>

#include "assets/pictures/image.h"
#include "platform/picture_store.h"

namespace umberlok::lab {

std::vector<assets::Image> framesOf(Picture picture, PictureStore& store);
// Each pixel becomes a square of scale by scale.
assets::Image enlarged(const SDL_Surface& screen, int scale);
void savePng(const assets::Image& image, const std::filesystem::path& file);

}  // namespace umberlok::lab
