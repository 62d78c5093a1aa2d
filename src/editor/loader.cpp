#include "editor/loader.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oLoadLevel, Instance);

}  // namespace umberlok
