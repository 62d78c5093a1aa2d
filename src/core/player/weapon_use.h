#pragma once

#include "engine/instance.h"

namespace umberlok {

class oPlayer1;

// A weapon is used where anything else would be thrown.
bool isWeapon(const Instance& thing);

// Swings, fires or draws the weapon that the player holds.
void useWeapon(oPlayer1& player);

}  // namespace umberlok
