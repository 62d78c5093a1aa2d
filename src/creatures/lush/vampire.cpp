#include "creatures/lush/vampire.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oVampire, oEnemy).picture(sVampireLeft);

}  // namespace umberlok
