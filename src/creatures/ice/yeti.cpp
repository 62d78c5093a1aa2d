#include "creatures/ice/yeti.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oYeti, oEnemy).picture(sYetiLeft);

}  // namespace umberlok
