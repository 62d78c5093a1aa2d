#pragma once

#include "core/player/player.h"

namespace umberlok {

void springIdolTrap(const oPlayer1& thief);

}  // namespace umberlok
