#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oSnake : public oEnemy {};

}  // namespace umberlok
