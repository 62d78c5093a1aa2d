#pragma once

namespace umberlok {

class oPlayer1;

// The attack button with something in hand: a bomb is lit, a weapon is used or set down, and anything else is thrown.
void scrUseItem(oPlayer1& player);

}  // namespace umberlok
