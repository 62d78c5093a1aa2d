#pragma once

#include "core/carryable.h"

namespace umberlok {

enum class Missile { TossedBody, Item, Die, Breakable };

class oEnemy;

class oDamsel;

oEnemy* strikeCreature(Carryable& source, Missile missile);
oDamsel* strikeDamsel(Carryable& source, Missile missile);

}  // namespace umberlok
