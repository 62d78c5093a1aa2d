#pragma once

#include "core/carryable.h"

namespace umberlok {

// What a thing in flight does to whoever it flies into. Its owner decides whether it is fast enough to hurt.

enum class Missile { TossedBody, Item, Die, Breakable };

enum class Impact { Missed, Spared, Struck };

Impact strikeCreature(Carryable& source, Missile missile);
Impact strikeDamsel(Carryable& source, Missile missile);

}  // namespace umberlok
