#include "creatures/lush/zombie.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oZombie, oEnemy).picture(sZombieLeft);

}  // namespace umberlok
