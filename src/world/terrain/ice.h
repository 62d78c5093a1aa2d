#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"

namespace umberlok {

class oIce : public oSolid {};

class oIceBottom : public oDrawnSprite {};

class oThinIce : public oSolid {};

class oFrozenCaveman : public oDrawnSprite {};

}  // namespace umberlok
