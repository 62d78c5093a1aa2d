#include "creatures/cave/caveman.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oCaveman, oEnemy).picture(sCavemanLeft);

}  // namespace umberlok
