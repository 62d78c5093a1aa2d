#include "core/input/gamepad.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oGamepad, Instance).persistent().order(-3);

}  // namespace umberlok
