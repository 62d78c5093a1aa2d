#pragma once

namespace umberlok {

// What creatures leave behind them.

class oItem;

// Takes the price off something that shops sell too.
void dropForFree(oItem& loot);

void spillBigGems(double x, double y, int gems);

// Sparks that fall from all over the cell whose top left is given.
void showerSparks(double x, double y, int sparks);

}  // namespace umberlok
