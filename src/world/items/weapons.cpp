#include "world/items/weapons.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oShotgun, oItem).picture(sShotgunRight);
DEFINE_KIND(oPistol, oItem).picture(sPistolRight);
DEFINE_KIND(oWebCannon, oItem).picture(sWebCannonR);
DEFINE_KIND(oTeleporter, oItem).picture(sTeleporter);
DEFINE_KIND(oBow, oItem).picture(sBowRight);
DEFINE_KIND(oMachete, oItem).picture(sMacheteRight);
DEFINE_KIND(oMattock, oItem).picture(sMattockRight);
DEFINE_KIND(oSceptre, oItem).picture(sSceptreRight);

}  // namespace umberlok
