#pragma once

#include "core/physics/solid.h"

namespace umberlok {

enum class Rubble { Plain, Tan, Lush, Dark };

void burstIntoRubble(double centreX, double centreY, Rubble rubble);
void removeUnsupportedSpikes();

}  // namespace umberlok
