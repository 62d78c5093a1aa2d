/*
 * Registers spikes as fixed pictures drawn at the depth of ladders.
 */
#include "world/traps/spikes.h"

#include "core/common.h"
#include "pictures/traps.h"

namespace umberlok {

DEFINE_KIND(oSpikes, oDrawnSprite).picture(sSpikes).depth(Depth::LADDER).fixed();

}  // namespace umberlok
