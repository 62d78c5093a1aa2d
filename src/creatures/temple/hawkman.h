#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oHawkman : public oEnemy {};

}  // namespace umberlok
