#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oTombLord : public oEnemy {};

}  // namespace umberlok
