#include "frontend/scenes/challenges.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oSunRoom, Instance);
DEFINE_KIND(oMoonRoom, Instance);
DEFINE_KIND(oStarsRoom, Instance);
DEFINE_KIND(oTarget, Instance);

}  // namespace umberlok
