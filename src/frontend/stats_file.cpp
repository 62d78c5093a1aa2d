#include "frontend/stats_file.h"

#include "core/common.h"

// STUB

namespace umberlok {

void scrReadStats() {}

void scrWriteStats() {}

}  // namespace umberlok
