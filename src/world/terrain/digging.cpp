#include "world/terrain/digging.h"

#include "core/common.h"

// STUB

namespace umberlok {

void burstIntoRubble(double /*centreX*/, double /*centreY*/, Rubble /*rubble*/) {}

void removeUnsupportedSpikes() {}

}  // namespace umberlok
