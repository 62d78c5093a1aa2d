#include "world/items/ball_and_chain.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oBall, oItem).picture(sBall);
DEFINE_KIND(oChain, oDrawnSprite).picture(sChain);

void fastenBallAndChain(double /*x*/, double /*y*/) {}

}  // namespace umberlok
