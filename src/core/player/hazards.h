#pragma once

#include "core/statistics.h"

namespace umberlok {

class oPlayer1;

// The harm that the player looks out for itself. Creatures deal theirs when they touch it.

void meetLava(oPlayer1& player);
void fallOutOfRoom(oPlayer1& player);
void meetHazards(oPlayer1& player);

bool hasFallenOut(const oPlayer1& player);

// Like loseLife, but it goes on taking from a dead body, which bursts in the end.
void maul(int amount, DeathBy::Mishap cause);

}  // namespace umberlok
