#pragma once

#include "engine/instance.h"

namespace umberlok {

// Marks the top left of one room of the level's grid.
class oRoom : public Instance {};

// Fills the marker's 10 x 8 cells from a template of the level's area.
void buildRoomAt(const oRoom& marker);

}  // namespace umberlok
