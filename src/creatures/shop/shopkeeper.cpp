#include "creatures/shop/shopkeeper.h"

#include "core/common.h"
#include "pictures/player.h"

// STUB

namespace umberlok {

DEFINE_KIND(oShopkeeper, oEnemy).picture(sShopLeft);
DEFINE_KIND(oShopkeeper2, oShopkeeper);

}  // namespace umberlok
