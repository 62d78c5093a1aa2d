#pragma once

namespace umberlok {

enum Facing { LEFT, RIGHT };

// -1 for left and 1 for right: `x + 8 * sign(facing)` lies ahead.
constexpr int sign(Facing facing) {
    return facing == LEFT ? -1 : 1;
}

constexpr Facing opposite(Facing facing) {
    return facing == LEFT ? RIGHT : LEFT;
}

// Left only when the target is strictly to the left.
constexpr Facing facingToward(double fromX, double targetX) {
    return targetX < fromX ? LEFT : RIGHT;
}

}  // namespace umberlok
