#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/colour.h"
#include "engine/picture.h"

namespace umberlok {

// A picture is scaled about its origin (a negative scale mirrors it), then turned anticlockwise about it.
struct Style {
    double xScale = 1;
    double yScale = 1;
    double angle = 0;
    double alpha = 1;
    Colour blend = WHITE;  // multiplies the picture's colours
};

struct PictureDraw {
    Picture picture;
    int frame = 0;
    Rect part;  // the pixels of the frame to draw
    int x = 0;  // where the origin goes
    int y = 0;
    int originX = 0;  // from the top left of the part
    int originY = 0;
    Style style;
};

// One character of a TrueType font, to be centred in its cell.
struct GlyphDraw {
    std::string_view fontFile;
    int pixelSize = 0;
    char32_t character = 0;
    Rect cell;
    Colour colour;
    double alpha = 1;
};

struct RectDraw {
    Rect area;
    Colour colour;
    double alpha = 1;
};

struct DiscDraw {
    int x = 0;
    int y = 0;
    int radius = 0;
    Colour colour;
    double alpha = 1;
};

using DrawCommand = std::variant<PictureDraw, GlyphDraw, RectDraw, DiscDraw>;

// One frame as the platform is to show it: back to front, in whole pixels of the screen.
struct DrawList {
    Size size;
    Colour background;
    std::vector<DrawCommand> commands;
};

}  // namespace umberlok
