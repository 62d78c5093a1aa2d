#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"

namespace umberlok {

class oSpearTrapTop : public oSolid {};

class oSpearTrapBottom : public oSolid {};

class oSpearTrapLit : public oSpearTrapTop {};

class oSpearsLeft : public oDrawnSprite {
public:
    bool isThrusting() const { return frame >= 20 && frame < 24; }
};

}  // namespace umberlok
