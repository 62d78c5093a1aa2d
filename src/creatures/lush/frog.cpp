#include "creatures/lush/frog.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oFrog, oEnemy).picture(sFrogLeft);
DEFINE_KIND(oFireFrog, oEnemy).picture(sFireFrogLeft);

}  // namespace umberlok
