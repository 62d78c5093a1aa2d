#pragma once

namespace umberlok {

class oPlayer1;

class oRopeThrow;

// Bombs and ropes are only counts until the player takes one out.

// The item button: from the main item to a bomb, to a rope and back.
void cycleHand(oPlayer1& player);

void throwBombFromSupplies(const oPlayer1& player);
void useRopeFromSupplies(const oPlayer1& player);
void useHeldRope(oPlayer1& player, oRopeThrow& rope);

}  // namespace umberlok
