#include "world/items/bomb.h"

#include "core/common.h"
#include "pictures/creatures.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oBomb, oItem).picture(sBomb);
DEFINE_KIND(oFireFrogBomb, oItem).picture(sFireFrogBomb);

}  // namespace umberlok
