#include "creatures/lush/man_trap.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oManTrap, oEnemy).picture(sManTrapLeft);

}  // namespace umberlok
