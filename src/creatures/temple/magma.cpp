#include "creatures/temple/magma.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oMagma, Body).picture(sMagma);
DEFINE_KIND(oMagmaMan, oEnemy).picture(sMagmaManLeft);

}  // namespace umberlok
