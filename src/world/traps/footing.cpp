#include "world/traps/footing.h"

#include "core/common.h"
#include "pictures/traps.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTrapBlock, oSolid).picture(sTrapBlock);
DEFINE_KIND(oDarkFall, oMovingSolid).picture(sDarkFall);
DEFINE_KIND(oSpringTrap, Body).picture(sSpringTrap);

}  // namespace umberlok
