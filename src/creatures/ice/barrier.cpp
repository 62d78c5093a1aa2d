#include "creatures/ice/barrier.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oBarrierEmitter, oDrawnSprite).picture(sBarrierEmitter);
DEFINE_KIND(oBarrier, oDrawnSprite).picture(sBarrier);

}  // namespace umberlok
