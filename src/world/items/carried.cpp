#include "world/items/carried.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oRock, oItem).picture(sRock);
DEFINE_KIND(oMattockHead, oItem).picture(sMattockHead);
DEFINE_KIND(oFlare, oItem).picture(sFlare);
DEFINE_KIND(oLampItem, oItem).picture(sLampItem);
DEFINE_KIND(oLampRedItem, oLampItem).picture(sLampRedItem);
DEFINE_KIND(oKey, oItem).picture(sKeyRight);

}  // namespace umberlok
