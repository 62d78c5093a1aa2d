#pragma once

namespace umberlok {

class oPlayer1;

// The attack button with empty hands.
void attackOrPickUp(oPlayer1& player);

void beginSwing(oPlayer1& player, double firstFrameSpeed);

// Makes what a swing strikes with, behind and then in front, and clears it away afterwards.
void placeMeleeHits(const oPlayer1& player);

}  // namespace umberlok
