#pragma once

#include "levelgen/site.h"

namespace umberlok {

// Perhaps puts something on top of a block: the more sheltered the place, the richer. The bonus makes bones likelier.
void scrTreasureGen(const Site& site, int boneBonus = 0);

}  // namespace umberlok
