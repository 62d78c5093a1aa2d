#pragma once

#include "core/physics/solid.h"

namespace umberlok {

class oArrowTrapLeft : public oSolid {};

class oArrowTrapRight : public oSolid {};

class oArrowTrapLeftLit : public oArrowTrapLeft {};

class oArrowTrapRightLit : public oArrowTrapRight {};

}  // namespace umberlok
