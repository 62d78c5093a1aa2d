#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oCaveman : public oEnemy {};

}  // namespace umberlok
