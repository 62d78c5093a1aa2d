#include "levelgen/builders.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oRoom, Instance);

void buildRoomAt(const oRoom& /*marker*/) {}

}  // namespace umberlok
