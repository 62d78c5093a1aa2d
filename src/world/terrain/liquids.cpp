#include "world/terrain/liquids.h"

#include "core/common.h"
#include "pictures/effects.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oWaterSwim, oWater).picture(sWater);
DEFINE_KIND(oLava, oWater).picture(sLava);
DEFINE_KIND(oSplash, oDrawnSprite).picture(sSplash);

void splash(double x, double y) {
    spawn<oSplash>(x, y);
    playSound(sndSplash);
}

}  // namespace umberlok
