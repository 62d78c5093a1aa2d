#pragma once

#include "world/items/item.h"

namespace umberlok {

class oRock : public oItem {};

class oMattockHead : public oItem {};

class oFlare : public oItem {
public:
    double distToPlayer = 0;
};

class oLampItem : public oItem {};

class oLampRedItem : public oLampItem {};

class oKey : public oItem {};

}  // namespace umberlok
