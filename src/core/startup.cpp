#include "core/startup.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oWUX, Instance);
DEFINE_KIND(oScreen, Instance);
DEFINE_KIND(oGlobals, Instance);

void oScreen::create() {
    goToNextRoom();
}

}  // namespace umberlok
