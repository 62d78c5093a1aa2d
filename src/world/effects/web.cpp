#include "world/effects/web.h"

#include "core/common.h"
#include "pictures/effects.h"

// STUB

namespace umberlok {

DEFINE_KIND(oWeb, oDrawnSprite).picture(sWeb).depth(Depth::WEB);
DEFINE_KIND(oWebBall, Body).picture(sWebBall);

}  // namespace umberlok
