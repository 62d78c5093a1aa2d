#include "creatures/lush/monkey.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oMonkey, oEnemy).picture(sMonkeyLeft);

}  // namespace umberlok
