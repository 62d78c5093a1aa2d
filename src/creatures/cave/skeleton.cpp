#include "creatures/cave/skeleton.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oSkeleton, oEnemy).picture(sSkeletonLeft);

}  // namespace umberlok
