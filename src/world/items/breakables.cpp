#include "world/items/breakables.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oJar, oItem).picture(sJar);
DEFINE_KIND(oSkull, oItem).picture(sSkull);

void scatterSkeleton(double /*x*/, double /*y*/) {}

}  // namespace umberlok
