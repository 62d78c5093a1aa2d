#pragma once

#include "core/physics/solid.h"

namespace umberlok {

class oThwompTrap : public oMovingSolid {};

class oSmashTrap : public oMovingSolid {
public:
    enum Direction { GOES_RIGHT, GOES_DOWN, GOES_LEFT, GOES_UP };
    Direction dir = GOES_RIGHT;
};

class oSmashTrapLit : public oSmashTrap {};

class oCeilingTrap : public oMovingSolid {
public:
    int status = 0;
};

class oDoor : public oMovingSolid {
public:
    int status = 0;
};

}  // namespace umberlok
