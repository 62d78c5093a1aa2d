#include "world/terrain/ice.h"

#include "core/common.h"
#include "pictures/creatures.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oIce, oSolid).picture(sIce);
DEFINE_KIND(oIceBottom, oDrawnSprite).picture(sIceBottom);
DEFINE_KIND(oThinIce, oSolid).picture(sThinIce1);
DEFINE_KIND(oFrozenCaveman, oDrawnSprite).picture(sFrozenCaveman);

}  // namespace umberlok
