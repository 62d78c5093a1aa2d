#pragma once

namespace umberlok {

class oPlayer1;

// Whatever the player carries out of a shop unpaid is theirs, and the keeper is after them.
void makeOffWithGoods(oPlayer1& player);

// The pay button: it buys what is in hand, places a bet or buys a kiss.
void pay(oPlayer1& player);

}  // namespace umberlok
