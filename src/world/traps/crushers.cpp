#include "world/traps/crushers.h"

#include "core/common.h"
#include "pictures/traps.h"

// STUB

namespace umberlok {

DEFINE_KIND(oThwompTrap, oMovingSolid).picture(sThwompTrap);
DEFINE_KIND(oSmashTrap, oMovingSolid).picture(sSmashTrap);
DEFINE_KIND(oSmashTrapLit, oSmashTrap).picture(sSmashTrapLit);
DEFINE_KIND(oCeilingTrap, oMovingSolid).picture(sCeilingTrap);
DEFINE_KIND(oDoor, oMovingSolid).picture(sDoor);

}  // namespace umberlok
