#include "world/traps/boulder.h"

#include "core/common.h"
#include "pictures/terrain.h"
#include "pictures/traps.h"

// STUB

namespace umberlok {

DEFINE_KIND(oGiantTikiHead, oDrawnSprite).picture(sGiantTikiHead);
DEFINE_KIND(oBoulder, oSolid).picture(sBoulder).fixed(false);

}  // namespace umberlok
