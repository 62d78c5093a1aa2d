#pragma once

#include <cmath>

namespace umberlok {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// Whole pixels, both ends included: a cell is {x, y, x + 15, y + 15}.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr bool overlaps(const Rect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    bool operator==(const Rect&) const = default;
};

// The one rounding rule, floor(v + 0.5). What is too far out to mean anything stops at a limit that cannot overflow.
constexpr int toPixel(double value) {
    constexpr int LIMIT = 1 << 28;
    if (!(value > -LIMIT)) return -LIMIT;
    if (value > LIMIT) return LIMIT;
    const double shifted = value + 0.5;
    const int truncated = static_cast<int>(shifted);
    return truncated > shifted ? truncated - 1 : truncated;
}

inline double pointDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// Angles are degrees from 0 up to 360, anticlockwise on the screen: 0 is right and 90 is up.
double pointDirection(double fromX, double fromY, double toX, double toY);
double cosDegrees(double degrees);
double sinDegrees(double degrees);

}  // namespace umberlok
