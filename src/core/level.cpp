#include "core/level.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oLevel, Instance).depth(Depth::DARKNESS);

}  // namespace umberlok
