#include "creatures/bosses/olmec.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oOlmec, oSolid).picture(sOlmec).fixed(false);
DEFINE_KIND(oFinalBoss, Instance);

}  // namespace umberlok
