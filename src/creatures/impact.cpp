#include "creatures/impact.h"

#include "core/common.h"

// STUB

namespace umberlok {

oEnemy* strikeCreature(Carryable& /*source*/, Missile /*missile*/) {
    return nullptr;
}

oDamsel* strikeDamsel(Carryable& /*source*/, Missile /*missile*/) {
    return nullptr;
}

}  // namespace umberlok
