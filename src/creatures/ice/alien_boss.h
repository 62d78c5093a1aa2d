#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oAlienBoss : public oEnemy {};

}  // namespace umberlok
