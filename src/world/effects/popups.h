#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oBigCollect : public oDrawnSprite {};

class oItemsGet : public oDrawnSprite {};

class oHeart : public oDrawnSprite {};

}  // namespace umberlok
