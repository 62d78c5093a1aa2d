#include "world/items/arrow.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oArrow, oItem).picture(sArrowRight);
DEFINE_KIND(oFishBone, oItem).picture(sFishBone);

}  // namespace umberlok
