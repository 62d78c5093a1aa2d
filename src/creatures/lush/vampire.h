#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oVampire : public oEnemy {};

}  // namespace umberlok
