#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oSkeleton : public oEnemy {};

}  // namespace umberlok
