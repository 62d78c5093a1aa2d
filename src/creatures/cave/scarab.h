#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oScarab : public oEnemy {};

}  // namespace umberlok
