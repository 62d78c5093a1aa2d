#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oYeti : public oEnemy {};

}  // namespace umberlok
