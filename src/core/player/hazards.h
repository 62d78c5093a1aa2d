#pragma once

#include "core/global.h"
#include "core/statistics.h"

namespace umberlok {

class oPlayer1;

// The harm that the player looks out for itself. Creatures deal theirs when they touch it.

void meetLava(oPlayer1& player);
void fallOutOfRoom(oPlayer1& player);
void meetHazards(oPlayer1& player);

bool hasFallenOut(const oPlayer1& player);

// Like loseLife, but it goes on taking from a dead body, which bursts in the end.
template <class Cause>
void maul(int amount, Cause cause) {
    if (global.plife > 0) {
        loseLife(amount, cause);
    } else {
        global.plife -= amount;
    }
}

}  // namespace umberlok
