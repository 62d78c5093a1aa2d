#include "creatures/lush/fish.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oPiranha, oEnemy).picture(sPiranhaLeft);
DEFINE_KIND(oDeadFish, oEnemy).picture(sDeadFishLeft);

}  // namespace umberlok
