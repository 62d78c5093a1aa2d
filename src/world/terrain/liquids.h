#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"

namespace umberlok {

class oWaterSwim : public oWater {};

class oLava : public oWater {
public:
    bool spurt = false;
};

class oSplash : public oDrawnSprite {};

void splash(double x, double y);

}  // namespace umberlok
