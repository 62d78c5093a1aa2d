#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"

namespace umberlok {

class oTrapBlock : public oSolid {
public:
    int deathTimer = 0;
    bool dying = false;
};

class oDarkFall : public oMovingSolid {};

class oSpringTrap : public Body {};

}  // namespace umberlok
