#pragma once

namespace umberlok {

class oPlayer1;

// A player without life dies, unless the Ankh brings them back.
void decideDeath(oPlayer1& player);

// After death, one press hurries the count of the score and the next ends the run.
void confirmDeath(const oPlayer1& player);

// The door of the high-score room that belongs to this room: 1 to 3 for the challenges, and otherwise 0.
int challengeNumber();

}  // namespace umberlok
