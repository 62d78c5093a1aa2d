#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oSpikes : public oDrawnSprite {};

}  // namespace umberlok
