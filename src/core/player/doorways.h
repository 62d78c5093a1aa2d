#pragma once

namespace umberlok {

class oPlayer1;

// The ways out of a room.

void climbOutOfTitle(oPlayer1& player);
void enterHubDoor(oPlayer1& player);
void enterExit(oPlayer1& player);
void handInAtExit(oPlayer1& player);  // an idol or a damsel, by merely standing there

}  // namespace umberlok
