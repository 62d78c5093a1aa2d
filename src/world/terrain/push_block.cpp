#include "world/terrain/push_block.h"

#include "core/common.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oPushBlock, oMoveableSolid).picture(sPushBlock);
DEFINE_KIND(oIceBlock, oMoveableSolid).picture(sIceBlock);

}  // namespace umberlok
