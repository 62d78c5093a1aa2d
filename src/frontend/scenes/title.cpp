#include "frontend/scenes/title.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTitle, Instance);
DEFINE_KIND(oPDummy5, Instance);

}  // namespace umberlok
