#include "core/player/gear.h"

#include "core/common.h"
#include "pictures/player.h"

// STUB

namespace umberlok {

DEFINE_KIND(oCape, oDrawnSprite).picture(sCapeDR);
DEFINE_KIND(oParachute, oDrawnSprite).picture(sParaOpen);
DEFINE_KIND(oParaUsed, Body).picture(sParaUsed);

}  // namespace umberlok
