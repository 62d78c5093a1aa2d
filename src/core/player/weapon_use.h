#pragma once

namespace umberlok {

class oPlayer1;

// Swings, fires or draws the weapon that the player holds.
void useWeapon(oPlayer1& player);

}  // namespace umberlok
