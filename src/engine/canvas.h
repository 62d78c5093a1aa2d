#pragma once

#include "engine/draw_list.h"

namespace umberlok {

// The draw list of the frame being drawn, and where the coordinates of the current pass begin.
struct Canvas {
    DrawList list;
    int left = 0;
    int top = 0;

    int screenX(double x) const { return toPixel(x) - left; }
    int screenY(double y) const { return toPixel(y) - top; }
    Rect screen() const { return {0, 0, list.size.width - 1, list.size.height - 1}; }
};

}  // namespace umberlok
