#include "creatures/ice/alien.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oAlien, oEnemy).picture(sAlien);
DEFINE_KIND(oAlienEject, oEnemy).picture(sAlienEject);

}  // namespace umberlok
