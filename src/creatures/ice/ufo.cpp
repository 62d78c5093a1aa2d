#include "creatures/ice/ufo.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oUFO, oEnemy).picture(sUFO);
DEFINE_KIND(oUFOCrash, Body).picture(sUFOCrash);

}  // namespace umberlok
