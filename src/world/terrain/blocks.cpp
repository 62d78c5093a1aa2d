#include "world/terrain/blocks.h"

#include "core/common.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oBrick, oSolid).picture(sBrick);
DEFINE_KIND(oLush, oSolid).picture(sLush);
DEFINE_KIND(oDark, oSolid).picture(sDark);
DEFINE_KIND(oTemple, oSolid).picture(sTemple);
DEFINE_KIND(oBlock, oSolid).picture(sBlock);
DEFINE_KIND(oXocBlock, oSolid).picture(sXocBlock);
DEFINE_KIND(oHardBlock, oSolid).picture(sHardBlock);
DEFINE_KIND(oAlienShip, oSolid).picture(sAlienShip);
DEFINE_KIND(oBrickSmooth, oSolid).picture(sBrickSmooth);
DEFINE_KIND(oSign, oSolid).picture(sSign);
DEFINE_KIND(oTempleFake, oDrawnSprite).picture(sTemple);

}  // namespace umberlok
