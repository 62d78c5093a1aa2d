#include "world/traps/spear_trap.h"

#include "core/common.h"
#include "pictures/traps.h"

// STUB

namespace umberlok {

DEFINE_KIND(oSpearTrapTop, oSolid).picture(sSpearTrap1);
DEFINE_KIND(oSpearTrapBottom, oSolid).picture(sSpearTrap2);
DEFINE_KIND(oSpearTrapLit, oSpearTrapTop).picture(sSpearTrapLit);
DEFINE_KIND(oSpearsLeft, oDrawnSprite).picture(sSpearsLeft);

}  // namespace umberlok
