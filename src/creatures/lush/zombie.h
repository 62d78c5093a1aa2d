#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oZombie : public oEnemy {};

}  // namespace umberlok
