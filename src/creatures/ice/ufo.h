#pragma once

#include "core/physics/body.h"
#include "creatures/enemy.h"

namespace umberlok {

class oUFO : public oEnemy {};

class oUFOCrash : public Body {};

}  // namespace umberlok
