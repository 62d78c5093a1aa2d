#pragma once

#include "crossing/terrain.h"

namespace umberlok::crossing {

struct Supplies {
    int bombs = 0;
    int ropes = 0;
};

// Looks for a way on foot, then for one that pushes blocks or spends supplies. A yes is a proof; a no may also mean
// that the search gave up.
bool findWay(const Terrain& terrain, Spot start, Spot goal, Supplies supplies = {});

}  // namespace umberlok::crossing
