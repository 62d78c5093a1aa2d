#include "engine/geometry.h"

#include <numbers>

namespace umberlok {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// A right angle must give exactly 0, or a straight flight would carry a sideways speed of 1e-16.
double withoutDust(double value) {
    return std::abs(value) < 1e-12 ? 0 : value;
}

}  // namespace

double pointDirection(double fromX, double fromY, double toX, double toY) {
    const double degrees = std::atan2(fromY - toY, toX - fromX) / RADIANS_PER_DEGREE;
    return degrees < 0 ? degrees + 360 : degrees;
}

double cosDegrees(double degrees) {
    return withoutDust(std::cos(degrees * RADIANS_PER_DEGREE));
}

double sinDegrees(double degrees) {
    return withoutDust(std::sin(degrees * RADIANS_PER_DEGREE));
}

}  // namespace umberlok
