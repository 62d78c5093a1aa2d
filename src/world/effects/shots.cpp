#include "world/effects/shots.h"

#include "core/common.h"
#include "pictures/effects.h"

// STUB

namespace umberlok {

DEFINE_KIND(oBullet, Body).picture(sBullet);
DEFINE_KIND(oFly, Body).picture(sFlyLeft);
DEFINE_KIND(oLaser, Body).picture(sLaser);
DEFINE_KIND(oLaserExplode, Body).picture(sLaserExplode);
DEFINE_KIND(oShotgunBlastLeft, oDrawnSprite).picture(sShotgunBlastLeft);
DEFINE_KIND(oShotgunBlastRight, oDrawnSprite).picture(sShotgunBlastRight);

}  // namespace umberlok
