#include "core/input/touch.h"

#include "core/common.h"

// STUB

namespace umberlok {

void enableTouchInput() {}

void drawTouchControls() {}

}  // namespace umberlok
