#include "world/doors.h"

#include "core/common.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oEntrance, oDrawnSprite).picture(sEntrance).depth(Depth::DOOR);
DEFINE_KIND(oExit, oEntrance).picture(sExit);
DEFINE_KIND(oXMarket, oExit).picture(sXMarket);
DEFINE_KIND(oXGold, oExit).picture(sXGold);
DEFINE_KIND(oGoldDoor, oDrawnSprite).picture(sGoldDoor).depth(Depth::DOOR);
DEFINE_KIND(oXStart, oDrawnSprite).picture(sExit).depth(Depth::DOOR);
DEFINE_KIND(oXScores, oXStart);
DEFINE_KIND(oXTutorial, oXStart);
DEFINE_KIND(oXTitle, oXStart);
DEFINE_KIND(oXEnd, oXStart);
DEFINE_KIND(oXShortcut5, oXStart);
DEFINE_KIND(oXShortcut9, oXStart);
DEFINE_KIND(oXShortcut13, oXStart);
DEFINE_KIND(oXSun, oXStart);
DEFINE_KIND(oXMoon, oXStart);
DEFINE_KIND(oXStars, oXStart);
DEFINE_KIND(oXChange, oXStart);
DEFINE_KIND(oXChange2, oXStart);

}  // namespace umberlok
