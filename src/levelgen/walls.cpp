#include "levelgen/walls.h"

#include "core/common.h"

// STUB

namespace umberlok {

void scrSetupWalls() {}

}  // namespace umberlok
