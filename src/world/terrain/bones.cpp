#include "world/terrain/bones.h"

#include "core/common.h"
#include "pictures/creatures.h"
#include "pictures/effects.h"

// STUB

namespace umberlok {

DEFINE_KIND(oBones, Body).picture(sBones);
DEFINE_KIND(oFakeBones, Body).picture(sFakeBonesLeft);

}  // namespace umberlok
