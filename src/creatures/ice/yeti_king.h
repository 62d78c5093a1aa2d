#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oYetiKing : public oEnemy {};

}  // namespace umberlok
