#pragma once

#include "core/physics/solid.h"

namespace umberlok {

class oPushBlock : public oMoveableSolid {};

class oIceBlock : public oMoveableSolid {};

}  // namespace umberlok
