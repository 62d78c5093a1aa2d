#include "creatures/temple/tomb_lord.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTombLord, oEnemy).picture(sTombLordLeft);

}  // namespace umberlok
