#include "frontend/settings.h"

#include "core/common.h"

// STUB

namespace umberlok {

void configSave() {}

void keysSave() {}

void joySave() {}

}  // namespace umberlok
