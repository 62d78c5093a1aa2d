#pragma once

#include "engine/instance.h"

namespace umberlok {

// Gives all terrain the pictures that fit its neighbours, and its trim. From `bottomLimit` down a block counts as
// covered below.
void scrSetupWalls(int bottomLimit);

// Carries the surface of each pool sideways, under any overhang.
void spreadLiquidSurfaces();

// Placed in a fixed room after its terrain, this dresses that terrain and goes.
class oBricks : public Instance {
public:
    void create() override;
};

}  // namespace umberlok
