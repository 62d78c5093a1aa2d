#include "world/items/idol.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oGoldIdol, oItem).picture(sGoldIdol);
DEFINE_KIND(oCrystalSkull, oGoldIdol).picture(sCrystalSkull);

}  // namespace umberlok
