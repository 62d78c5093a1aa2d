#include "creatures/lush/mega_mouth.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oJaws, oEnemy).picture(sJawsLeft);

}  // namespace umberlok
