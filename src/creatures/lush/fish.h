#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oPiranha : public oEnemy {};

class oDeadFish : public oEnemy {};

}  // namespace umberlok
