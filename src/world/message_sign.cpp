#include "world/message_sign.h"

#include "core/common.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oMsgSign, oDrawnSprite).picture(sMsgSign).depth(Depth::DOOR);

}  // namespace umberlok
