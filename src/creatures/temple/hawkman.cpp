#include "creatures/temple/hawkman.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oHawkman, oEnemy).picture(sHawkLeft);

}  // namespace umberlok
