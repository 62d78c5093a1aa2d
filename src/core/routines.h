#pragma once

#include "engine/geometry.h"

namespace umberlok {

inline constexpr int CELL = 16;

// A whole number from lo to hi. Reversed bounds give hi + 1 to lo - 1, which some callers rely on.
// Never put two draws in one expression or one argument list: C++ leaves their order open. Braces do keep the order.
int rand(int lo, int hi);

bool oneIn(int odds);

// rand(lo, hi) - rand(lo, hi): most often near 0.
int randSpread(int hi);
int randSpread(int lo, int hi);

// A point moved by a randSpread on each axis.
Point scattered(double x, double y, int reach);

bool isLevel();      // any room in which a level is played, the tutorial and custom levels included
bool isRealLevel();  // a level of the real game
bool isHub();        // the title or the high-score room, where the player walks about and cannot die

void scrShake(int frames);

// Money found in a level waits a moment before the counter takes it.
void collectMoney(int amount);

// Counts a timer down toward 0, and tells whether it was still running.
inline bool countDown(int& timer) {
    if (timer <= 0) return false;
    --timer;
    return true;
}

// The nearest multiple of a step.
inline double snapped(double value, int step) {
    return toPixel(value / step) * static_cast<double>(step);
}

}  // namespace umberlok
