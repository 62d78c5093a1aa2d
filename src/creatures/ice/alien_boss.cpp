#include "creatures/ice/alien_boss.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oAlienBoss, oEnemy).picture(sAlienBoss);

}  // namespace umberlok
