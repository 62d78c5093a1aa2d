#pragma once

namespace umberlok {

// Turns a room that has just started into a playable level. In the tutorial and in custom levels, which bring their own
// terrain, it only adds the border and dresses the walls.
void scrInitLevel();

}  // namespace umberlok
