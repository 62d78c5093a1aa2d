#include "creatures/cave/scarab.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oScarab, oEnemy).picture(sScarab);

}  // namespace umberlok
