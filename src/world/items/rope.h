#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"
#include "world/items/item.h"

namespace umberlok {

class oRopeThrow : public oItem {
public:
    bool falling = false;
    double px = 0;
    double py = 0;
};

class oRopeTop : public Body {};

class oRope : public oLadder {};

}  // namespace umberlok
