#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oBarrierEmitter : public oDrawnSprite {};

class oBarrier : public oDrawnSprite {};

}  // namespace umberlok
