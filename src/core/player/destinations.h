#pragma once

namespace umberlok {

class oPlayer1;

// The walk into a doorway is over: on to wherever the door leads.
void passThroughDoor(oPlayer1& player);

}  // namespace umberlok
