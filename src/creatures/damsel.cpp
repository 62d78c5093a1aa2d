#include "creatures/damsel.h"

#include "core/common.h"
#include "pictures/player.h"

// STUB

namespace umberlok {

DEFINE_KIND(oDamsel, oItem).picture(sDamselLeft);

}  // namespace umberlok
