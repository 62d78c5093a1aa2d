#pragma once

#include "core/physics/body.h"
#include "creatures/enemy.h"

namespace umberlok {

class oMagma : public Body {};

class oMagmaMan : public oEnemy {};

}  // namespace umberlok
