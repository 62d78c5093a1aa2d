#pragma once

#include "world/items/item.h"

namespace umberlok {

class oDice : public oItem {
public:
    bool rolled = false;
    bool rolling = false;
};

}  // namespace umberlok
