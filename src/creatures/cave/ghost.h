#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oGhost : public oEnemy {};

void summonGhost();

}  // namespace umberlok
