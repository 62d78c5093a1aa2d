/*
 * Makes new canvases out of old ones by going through the pixels of the result and asking which
 * source pixel each one shows, so that no holes are left. Only overlay() writes into a canvas it
 * is given. Several functions read past the source's edges and rely on Canvas::at to answer there.
 */
#include "assets/pictures/canvas.h"

#include <cmath>
#include <numbers>

namespace umberlok::assets {

// CLEAR among the keys admits pixels that are not drawn, which '*' does not.
bool Stencil::allows(const Pixel& pixel) const {
    const auto has = [&](char key) { return keys.find(key) != std::string::npos; };
    return keys.empty() || has(pixel.key) || (pixel.drawn() && has('*'));
}

// The stencil is asked about the pixel below, not the layer's own. A drawn pixel passes on its key
// even where its colour is translucent; an eraser leaves an undrawn pixel behind.
void overlay(Canvas& canvas, const Canvas& layer, Offset place, const Stencil& stencil) {
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const Pixel top = layer.at(x, y);
            const Pixel bottom = canvas.at(place.x + x, place.y + y);
            if (!top.drawn() || !stencil.allows(bottom)) continue;
            canvas.set(place.x + x, place.y + y,
                       top.key == ERASER ? Pixel{} : Pixel{top.key, over(top.colour, bottom.colour)});
        }
    }
}

Canvas cropped(const Canvas& canvas, Area area) {
    return Canvas::from(area.width, area.height, [&](int x, int y) { return canvas.at(area.x + x, area.y + y); });
}

Canvas mirrored(const Canvas& canvas) {
    return Canvas::from(canvas.width(), canvas.height(),
                        [&](int x, int y) { return canvas.at(canvas.width() - 1 - x, y); });
}

Canvas flipped(const Canvas& canvas) {
    return Canvas::from(canvas.width(), canvas.height(),
                        [&](int x, int y) { return canvas.at(x, canvas.height() - 1 - y); });
}

Canvas scaled(const Canvas& canvas, int factor) {
    return Canvas::from(canvas.width() * factor, canvas.height() * factor,
                        [&](int x, int y) { return canvas.at(x / factor, y / factor); });
}

Canvas smoothed(const Canvas& canvas) {
    return Canvas::from(canvas.width() * 2, canvas.height() * 2, [&](int fineX, int fineY) {
        // Each quarter of a pixel takes the colour of the two neighbours it touches, if an edge runs across it.
        const int x = fineX / 2;
        const int y = fineY / 2;
        const int dx = fineX % 2 == 0 ? -1 : 1;
        const int dy = fineY % 2 == 0 ? -1 : 1;
        const Pixel beside = canvas.at(x + dx, y);
        // For fineX 5 and fineY 4 these are the right and upper neighbours of pixel 2,2. They must
        // share a key, and neither may match the neighbour opposite it. Keys are compared, not
        // colours.
        const bool onEdge = beside.key == canvas.at(x, y + dy).key && beside.key != canvas.at(x - dx, y).key &&
                            beside.key != canvas.at(x, y - dy).key;
        return onEdge ? beside : canvas.at(x, y);
    });
}

Canvas shifted(const Canvas& canvas, Offset by) {
    // A shift by 3 starts the crop at -3, so column 5 shows what was in column 2; what leaves the
    // canvas is lost.
    return cropped(canvas, {-by.x, -by.y, canvas.width(), canvas.height()});
}

Canvas tiled(const Canvas& tile, int width, int height, Offset start) {
    return Canvas::from(width, height, [&](int x, int y) {
        // With a start of 3 and a tile 8 wide, column 0 shows the tile's column 5.
        return tile.at(wrapped(x - start.x, tile.width()), wrapped(y - start.y, tile.height()));
    });
}

Canvas outlined(const Canvas& canvas, Pixel ink) {
    const auto drawn = [&](int x, int y) { return canvas.at(x, y).drawn(); };
    return Canvas::from(canvas.width(), canvas.height(), [&](int x, int y) {
        // Looks only at the old canvas, so the ink stays one pixel wide; diagonal neighbours do
        // not count.
        const bool beside = drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1);
        return beside && !drawn(x, y) ? ink : canvas.at(x, y);
    });
}

Canvas rotated(const Canvas& canvas, double degrees) {
    constexpr double SLACK = 1e-6;  // keeps quarter turns exact
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const bool quarterTurn = std::fmod(degrees, 90) == 0;
    const auto extent = [&](int along, int across) {
        // The cosine of 90 degrees comes out a hair above 0, and without SLACK ceil could add a
        // column. A 16x16 canvas at 45 degrees needs 22.6, so 23, and the odd margin of 7 then
        // makes it 24.
        const int size = static_cast<int>(std::ceil(along * std::abs(cosine) + across * std::abs(sine) - SLACK));
        return quarterTurn ? size : size + wrapped(size - along, 2);  // an even margin leaves the centre in place
    };
    const int width = extent(canvas.width(), canvas.height());
    const int height = extent(canvas.height(), canvas.width());
    return Canvas::from(width, height, [&](int x, int y) {
        // Measured from pixel centres, then turned back to find the source: at 90 degrees the top
        // left pixel shows the source's bottom left.
        const double dx = x + 0.5 - width / 2.0;
        const double dy = y + 0.5 - height / 2.0;
        return canvas.at(static_cast<int>(std::floor(canvas.width() / 2.0 + dx * cosine + dy * sine + SLACK)),
                         static_cast<int>(std::floor(canvas.height() / 2.0 - dx * sine + dy * cosine + SLACK)));
    });
}

Image imageOf(const Canvas& canvas) {
    return Image::from(canvas.width(), canvas.height(), [&](int x, int y) { return canvas.at(x, y).colour; });
}

}  // namespace umberlok::assets
