#include "frontend/records.h"

#include "core/common.h"

// STUB

namespace umberlok {

Records readRecords() {
    return {};
}

void scrUpdateHighscores(RunEnd /*end*/) {}

void scrResetHighscores() {}

void saveShortcutProgress() {}

}  // namespace umberlok
