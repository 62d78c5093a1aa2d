#pragma once

// On a phone, squares of the screen stand in for keys. They work however visible their pictures are.

namespace umberlok {

// Lays the touch keys out anew, with the current bindings. They stay in force in later rooms.
void enableTouchInput();

void drawTouchControls();  // in screen coordinates

// The pictures, and on a phone the keys as well. For the screen pass of a room's controller.
void offerTouchControls();

}  // namespace umberlok
