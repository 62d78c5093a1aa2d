#include "world/items/melee.h"

#include "core/common.h"
#include "pictures/player.h"

// STUB

namespace umberlok {

DEFINE_KIND(MeleeHit, oDrawnSprite);
DEFINE_KIND(oWhip, MeleeHit).picture(sWhipLeft);
DEFINE_KIND(oSlash, oWhip).picture(sSlashLeft);
DEFINE_KIND(oMattockHit, oWhip).picture(sMattockHitL);
DEFINE_KIND(oWhipPre, MeleeHit).picture(sWhipPreL);
DEFINE_KIND(oMachetePre, oWhipPre).picture(sMachetePreL);
DEFINE_KIND(oMattockPre, oWhipPre).picture(sMattockPreL);

}  // namespace umberlok
