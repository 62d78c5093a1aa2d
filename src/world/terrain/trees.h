#pragma once

#include "core/physics/solid.h"

namespace umberlok {

class oTree : public oSolid {};

class oTreeBranch : public oPlatform {};

class oLeaves : public oPlatform {};

}  // namespace umberlok
