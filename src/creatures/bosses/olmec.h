#pragma once

#include "core/physics/solid.h"
#include "engine/instance.h"

namespace umberlok {

class oOlmec : public oSolid {};

class oFinalBoss : public Instance {};

}  // namespace umberlok
