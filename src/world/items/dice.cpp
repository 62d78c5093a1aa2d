#include "world/items/dice.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oDice, oItem).picture(sDice1);

}  // namespace umberlok
