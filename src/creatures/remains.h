#pragma once

namespace umberlok {

// What creatures leave behind them.

void spillBigGems(double x, double y, int gems);

// Sparks that fall from all over the cell whose top left is given.
void showerSparks(double x, double y, int sparks);

}  // namespace umberlok
