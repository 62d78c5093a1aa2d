#pragma once

#include "world/items/item.h"

namespace umberlok {

class oGoldIdol : public oItem {};

class oCrystalSkull : public oGoldIdol {};

}  // namespace umberlok
