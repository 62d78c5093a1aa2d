#include "frontend/scenes/transition.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTransition, Instance);
DEFINE_KIND(oPDummy, Body);

}  // namespace umberlok
