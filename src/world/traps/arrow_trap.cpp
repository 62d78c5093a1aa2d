#include "world/traps/arrow_trap.h"

#include "core/common.h"
#include "pictures/traps.h"

// STUB

namespace umberlok {

DEFINE_KIND(oArrowTrapLeft, oSolid).picture(sArrowTrapLeft);
DEFINE_KIND(oArrowTrapRight, oSolid).picture(sArrowTrapRight);
DEFINE_KIND(oArrowTrapLeftLit, oArrowTrapLeft).picture(sArrowTrapLeftLit);
DEFINE_KIND(oArrowTrapRightLit, oArrowTrapRight).picture(sArrowTrapRightLit);

}  // namespace umberlok
