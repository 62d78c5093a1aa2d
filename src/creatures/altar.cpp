#include "creatures/altar.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oSacAltarLeft, oSolid).picture(sSacAltarLeft);
DEFINE_KIND(oSacAltarRight, oSacAltarLeft).picture(sSacAltarRight);
DEFINE_KIND(oKaliHead, oDrawnSprite).picture(sKaliHead1);

void sacrifice(Carryable& /*body*/, Point /*at*/, double /*worth*/) {}

}  // namespace umberlok
