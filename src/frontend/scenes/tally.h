#pragma once

#include "engine/picture.h"

namespace umberlok {

// Each takes one off the first of the level's tallies that is not yet empty, and gives its icon. None when all are.
Picture takeLootIcon();
Picture takeKillIcon();

}  // namespace umberlok
