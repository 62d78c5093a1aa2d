/*
 * Registers the ladder and vine kinds with their pictures; their behaviour is all inherited.
 */
#include "world/terrain/climbing.h"

#include "core/common.h"
#include "pictures/terrain.h"

namespace umberlok {

DEFINE_KIND(oLadderOrange, oLadder).picture(sLadder);
DEFINE_KIND(oVine, oLadder).picture(sVine);
DEFINE_KIND(oVineTop, oLadderTop).picture(sVineTop);

}  // namespace umberlok
