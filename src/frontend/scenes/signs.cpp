#include "frontend/scenes/signs.h"

#include "core/common.h"
#include "pictures/hud.h"

// STUB

namespace umberlok {

DEFINE_KIND(oLevel5Sign, Instance).picture(sLevel5Sign);
DEFINE_KIND(oLevel9Sign, Instance).picture(sLevel9Sign);
DEFINE_KIND(oLevel13Sign, Instance).picture(sLevel13Sign);
DEFINE_KIND(oQuitSign, Instance).picture(sQuitSign);
DEFINE_KIND(oScoresSign, Instance).picture(sScoresSign);
DEFINE_KIND(oStartSign, Instance).picture(sStartSign);
DEFINE_KIND(oTutorialSign, Instance).picture(sTutorialSign);
DEFINE_KIND(oResetSign, Instance).picture(sResetSign);

}  // namespace umberlok
