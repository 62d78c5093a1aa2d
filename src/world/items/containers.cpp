#include "world/items/containers.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oChest, oItem).picture(sChest);
DEFINE_KIND(oLockedChest, oItem).picture(sLockedChest);
DEFINE_KIND(oCrate, oItem).picture(sCrate);
DEFINE_KIND(oFlareCrate, oItem).picture(sFlareCrate);

}  // namespace umberlok
