#include "world/effects/popups.h"

#include "core/common.h"
#include "pictures/effects.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oBigCollect, oDrawnSprite).picture(sBigCollect);
DEFINE_KIND(oItemsGet, oDrawnSprite).picture(sItemsGet);
DEFINE_KIND(oHeart, oDrawnSprite).picture(sHeartRising);

}  // namespace umberlok
