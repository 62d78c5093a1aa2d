#pragma once

namespace umberlok {

class oPlayer1;

// Long falls, and the body of a player who is stunned or dead.

void timeFall(oPlayer1& player);  // opens the parachute, and makes a long fall hurt
void recoverFromStun(oPlayer1& player);
void stopDead(oPlayer1& player);
void tumble(oPlayer1& player);      // moves the body, before the frame's hazards
void takeKnocks(oPlayer1& player);  // and after them

}  // namespace umberlok
