#pragma once

#include "soak/chance.h"

// Random keys alone would die near the first door. These bring about, between two frames, what skill and luck would.

namespace umberlok {
class oPlayer1;
}

namespace umberlok::soak {

// A look, a language, records, shortcuts, and a standing with the shops and the goddess.
void inventPast(Chance& chance);

// Carries the player somewhere, hands something over, or stirs up trouble.
void meddle(oPlayer1& player, Chance& chance);

void carryToDoor(oPlayer1& player, Chance& chance);

}  // namespace umberlok::soak
