#pragma once

#include "core/physics/body.h"

namespace umberlok {

// Deadly to fall on and safe to walk through. Each victim looks for them in its own step.
class oSpikes : public oDrawnSprite {};

}  // namespace umberlok
