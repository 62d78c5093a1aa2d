#pragma once

#include "core/physics/body.h"
#include "world/items/item.h"

namespace umberlok {

class oBall : public oItem {};

class oChain : public oDrawnSprite {
public:
    int linkVal = 2;
};

void fastenBallAndChain(double x, double y);

}  // namespace umberlok
