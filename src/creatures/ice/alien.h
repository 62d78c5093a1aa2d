#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oAlien : public oEnemy {};

class oAlienEject : public oEnemy {};

}  // namespace umberlok
