#pragma once

#include "world/items/item.h"

namespace umberlok {

class oJar : public oItem {};

class oSkull : public oItem {};

void scatterSkeleton(double x, double y);

}  // namespace umberlok
