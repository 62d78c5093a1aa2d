#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oFrog : public oEnemy {};

class oFireFrog : public oEnemy {};

}  // namespace umberlok
