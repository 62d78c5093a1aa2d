#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oJaws : public oEnemy {};

}  // namespace umberlok
