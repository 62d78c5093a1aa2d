#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oManTrap : public oEnemy {};

}  // namespace umberlok
