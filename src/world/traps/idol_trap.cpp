#include "world/traps/idol_trap.h"

#include "core/common.h"

// STUB

namespace umberlok {

void springIdolTrap(const oPlayer1& /*thief*/) {}

}  // namespace umberlok
