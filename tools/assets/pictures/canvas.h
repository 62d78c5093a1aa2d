#pragma once

#include <string>

#include "assets/pictures/image.h"

namespace umberlok::assets {

inline constexpr char CLEAR = '.';
inline constexpr char ERASER = '_';  // only in a layer: it clears what the layer is laid on

// A pixel remembers its palette key, so that later commands can recolour it or draw only over it.
struct Pixel {
    char key = CLEAR;
    Rgba colour;

    bool drawn() const { return key != CLEAR; }
};

using Canvas = Raster<Pixel>;

// Which pixels a command may touch.
struct Stencil {
    std::string keys;  // empty for all of them; '*' stands for anything drawn

    bool allows(const Pixel& pixel) const;
};

// The remainder that is never negative.
constexpr int wrapped(int value, int size) {
    return (value % size + size) % size;
}

void overlay(Canvas& canvas, const Canvas& layer, Offset place = {}, const Stencil& stencil = {});

Canvas cropped(const Canvas& canvas, Area area);
Canvas mirrored(const Canvas& canvas);
Canvas flipped(const Canvas& canvas);
Canvas scaled(const Canvas& canvas, int factor);
Canvas shifted(const Canvas& canvas, Offset by);
Canvas tiled(const Canvas& tile, int width, int height, Offset start);
Canvas outlined(const Canvas& canvas, Pixel ink);

// Twice the size, with its stair steps turned into slopes.
Canvas smoothed(const Canvas& canvas);

// Turned clockwise about its centre, on a canvas just large enough to hold it.
Canvas rotated(const Canvas& canvas, double degrees);

Image imageOf(const Canvas& canvas);

}  // namespace umberlok::assets
