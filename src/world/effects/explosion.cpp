#include "world/effects/explosion.h"

#include "core/common.h"
#include "pictures/effects.h"
#include "world/effects/particles.h"

// STUB

namespace umberlok {

DEFINE_KIND(oExplosion, oDrawnSprite).picture(sExplosion);

void explode(double x, double y) {
    spawn<oExplosion>(x, y);
    if (global.graphicsHigh) scrCreateFlame(x, y, 3);
}

}  // namespace umberlok
