#include "levelgen/level_start.h"

#include "core/common.h"

// STUB

namespace umberlok {

void scrInitLevel() {}

}  // namespace umberlok
