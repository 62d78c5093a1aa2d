#include "frontend/scenes/tunnel_man.h"

#include "core/common.h"
#include "pictures/player.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTunnelMan, Instance).picture(sTunnelManRight).depth(Depth::CREATURE);

}  // namespace umberlok
