#include "creatures/cave/ghost.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oGhost, oEnemy).picture(sGhostRight);

void summonGhost() {}

}  // namespace umberlok
