#include "world/items/rope.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oRopeThrow, oItem).picture(sRopeEnd);
DEFINE_KIND(oRopeTop, Body).picture(sRopeTop);
DEFINE_KIND(oRope, oLadder).picture(sRope);

}  // namespace umberlok
