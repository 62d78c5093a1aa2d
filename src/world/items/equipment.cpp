#include "world/items/equipment.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(Equipment, oItem);
DEFINE_KIND(oBombBag, Equipment).picture(sBombBag);
DEFINE_KIND(oBombBox, Equipment).picture(sBombBox);
DEFINE_KIND(oPaste, Equipment).picture(sPaste);
DEFINE_KIND(oRopePile, Equipment).picture(sRopePile);
DEFINE_KIND(oParaPickup, Equipment).picture(sParaPickup);
DEFINE_KIND(oCompass, Equipment).picture(sCompass);
DEFINE_KIND(oSpringShoes, Equipment).picture(sSpringShoes);
DEFINE_KIND(oSpikeShoes, Equipment).picture(sSpikeShoes);
DEFINE_KIND(oLeapkins, Equipment).picture(sLeapkins);
DEFINE_KIND(oSpectacles, Equipment).picture(sSpectacles);
DEFINE_KIND(oGloves, Equipment).picture(sGloves);
DEFINE_KIND(oMitt, Equipment).picture(sMitt);
DEFINE_KIND(oJetpack, Equipment).picture(sJetpack);
DEFINE_KIND(oCapePickup, Equipment).picture(sCapePickup);
DEFINE_KIND(oAnkh, Equipment).picture(sAnkh);
DEFINE_KIND(oUdjatEye, Equipment).picture(sUdjatEye);
DEFINE_KIND(oCrown, Equipment).picture(sCrown);
DEFINE_KIND(oKapala, Equipment).picture(sKapala);

}  // namespace umberlok
