/*
 * Blends colours, joins frames into a strip and encodes images as PNG in memory through libpng.
 */
#include "assets/pictures/image.h"

#include <stdexcept>

#include <png.h>

namespace umberlok::assets {

Rgba over(Rgba top, Rgba bottom) {
    // `showing` is what the top lets through of the bottom's alpha. Alpha 128 over 255 leaves 127,
    // so red 200 over red 100 gives (200 * 128 + 100 * 127) / 255 = 150.
    const int showing = bottom.alpha * (255 - top.alpha) / 255;
    const int alpha = top.alpha + showing;
    // Two clear colours would otherwise divide by zero below.
    if (alpha == 0) return {};
    const auto mix = [&](int upper, int lower) {
        return static_cast<std::uint8_t>((upper * top.alpha + lower * showing) / alpha);
    };
    return {mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue),
            static_cast<std::uint8_t>(alpha)};
}

Image stripOf(const std::vector<Image>& frames) {
    const int width = frames.front().width();
    // With frames 16 wide, x = 35 reads column 3 of frame 2. There must be at least one frame.
    return Image::from(width * static_cast<int>(frames.size()), frames.front().height(),
                       [&](int x, int y) { return frames[x / width].at(x % width, y); });
}

std::string encodePng(const Image& image) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width();
    header.height = image.height();
    header.format = PNG_FORMAT_RGBA;
    // This is an upper bound. The write puts the true length into `size`, and the resize below
    // cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, image.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + header.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace umberlok::assets
