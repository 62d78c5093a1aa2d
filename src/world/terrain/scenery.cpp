#include "world/terrain/scenery.h"

#include "core/common.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTikiTorch, oDrawnSprite).picture(sTikiTorch);
DEFINE_KIND(oGrave, oDrawnSprite).picture(sGrave2);
DEFINE_KIND(oLamp, oDrawnSprite).picture(sLamp);
DEFINE_KIND(oLampRed, oLamp).picture(sLampRed);
DEFINE_KIND(oAltarLeft, oSolid).picture(sAltarLeft);
DEFINE_KIND(oAltarRight, oSolid).picture(sAltarRight);
DEFINE_KIND(oMoai, oSolid).picture(sMoai);
DEFINE_KIND(oMoai2, oSolid).picture(sMoai2);
DEFINE_KIND(oMoai3, oSolid).picture(sMoai3);
DEFINE_KIND(oMoaiInside, oSolid).picture(sMoaiInside);
DEFINE_KIND(oGold, oDrawnSprite).picture(sGold);
DEFINE_KIND(oGoldBig, oDrawnSprite).picture(sGoldBig);
DEFINE_KIND(oCaveBG, Instance).picture(sCaveBG1);

}  // namespace umberlok
