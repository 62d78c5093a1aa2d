#pragma once

#include "world/items/item.h"

namespace umberlok {

class oArrow : public oItem {};

class oFishBone : public oItem {};

}  // namespace umberlok
