/*
 * Draws lines, boxes, polygons and ellipses by setting single pixels. Boxes and the edges of
 * polygons go through `drawLine`, so their borders look alike.
 */
#include "assets/pictures/shapes.h"

#include <algorithm>
#include <cmath>

namespace umberlok::assets {

void drawBox(Canvas& canvas, Area area, Pixel paint) {
    // The last column belongs to the box: x = 2 and width 3 end at 4.
    const int right = area.x + area.width - 1;
    const int bottom = area.y + area.height - 1;
    drawLine(canvas, {{area.x, area.y}, {right, area.y}, {right, bottom}, {area.x, bottom}, {area.x, area.y}}, paint);
}

void drawLine(Canvas& canvas, const std::vector<Offset>& points, Pixel paint) {
    Offset from = points.front();
    for (const Offset to : points) {
        // One step per pixel along the longer axis leaves no gaps. The minimum of 1 avoids
        // dividing by zero when both ends meet, as they do for the first point, so a single point
        // is drawn too.
        const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
        for (int step = 0; step <= steps; ++step) {
            const auto along = [&](int distance) {
                // From 0,0 to 4,2 the rows are 0, 1, 1, 2, 2, since `lround` rounds halves away
                // from zero.
                return static_cast<int>(std::lround(1.0 * distance * step / steps));
            };
            canvas.set(from.x + along(to.x - from.x), from.y + along(to.y - from.y), paint);
        }
        from = to;
    }
}

void drawPolygon(Canvas& canvas, std::vector<Offset> corners, Pixel paint) {
    corners.push_back(corners.front());
    for (int y = 0; y < canvas.height(); ++y) {
        std::vector<double> crossings;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const Offset a = corners[i - 1];
            const Offset b = corners[i];
            // An edge counts its upper end but not its lower one. Corners therefore do not upset
            // the pairs of crossings, and level edges, which would divide by zero, are skipped.
            if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + 1.0 * (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            for (int x = static_cast<int>(std::ceil(crossings[i - 1])); x <= crossings[i]; ++x) canvas.set(x, y, paint);
        }
    }
    // The fill leaves out the lowest row of corners, which the outline adds.
    drawLine(canvas, corners, paint);
}

void drawEllipse(Canvas& canvas, Area area, Pixel paint) {
    constexpr double TRIM = 0.1;  // rounds off the corners of the smallest ones
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Measured from the middle of the pixel. In a 3 by 3 area a corner gives 0.71 both
            // ways, a sum of 1.02, and is left out; without the trim it would give 0.89 and stay.
            const double dx = (x + 0.5 - area.width / 2.0) / (area.width / 2.0 - TRIM);
            const double dy = (y + 0.5 - area.height / 2.0) / (area.height / 2.0 - TRIM);
            if (dx * dx + dy * dy <= 1) canvas.set(area.x + x, area.y + y, paint);
        }
    }
}

}  // namespace umberlok::assets
