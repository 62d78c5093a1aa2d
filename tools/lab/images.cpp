/*
 * Copies pixels from SDL surfaces into images, colour by colour, for saving as PNG. Going through
 * SDL_GetRGBA with the surface's own format keeps the result independent of how its pixels are
 * laid out.
 */
#include "lab/images.h"

#include "assets/common/output.h"

namespace umberlok::lab {
namespace {

assets::Rgba colourAt(const SDL_Surface& surface, int x, int y) {
    assets::Rgba colour;
    SDL_GetRGBA(pixelAt(surface, x, y), surface.format, &colour.red, &colour.green, &colour.blue, &colour.alpha);
    return colour;
}

}  // namespace

std::vector<assets::Image> framesOf(Picture picture, PictureStore& store) {
    std::vector<assets::Image> frames;
    for (int number = 0; number < picture->frames; ++number) {
        const Pixels pixels = store.frame(picture, number);
        frames.push_back(assets::Image::from(picture->width, picture->height, [&](int x, int y) {
            // A frame is only an area of its surface, so its corner is added to each coordinate.
            return colourAt(*pixels.surface, pixels.area.x + x, pixels.area.y + y);
        }));
    }
    return frames;
}

assets::Image enlarged(const SDL_Surface& screen, int scale) {
    return assets::Image::from(screen.w * scale, screen.h * scale,
                               [&](int x, int y) { return colourAt(screen, x / scale, y / scale); });
}

void savePng(const assets::Image& image, const std::filesystem::path& file) {
    assets::writeIfChanged(file, assets::encodePng(image));
}

}  // namespace umberlok::lab
