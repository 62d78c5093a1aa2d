#pragma once

#include "soak/chance.h"

// Random keys alone would die near the first door. These bring about, between two frames, what skill and luck would.

namespace umberlok {
class oPlayer1;
}

namespace umberlok::soak {

inline constexpr const char* INVENTED_LEVEL = "HEAP";

// A look, a language, records, shortcuts, and a standing with the shops and the goddess.
void inventPast(Chance& chance);

// A heap of a few things from the palettes, which need have no walls, floor or doors. Its exits lead back to it.
void inventLevel(Chance& chance);

// Carries the player somewhere, hands something over, or stirs up trouble.
void meddle(oPlayer1& player, Chance& chance);

void carryToDoor(oPlayer1& player, Chance& chance);

}  // namespace umberlok::soak
