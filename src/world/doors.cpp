/*
 * Defines the kinds of door with their pictures and depths, and lets the gold door be opened. Of
 * these kinds just oGoldDoor registers a meeting: when a sceptre touches it, touchSceptre either
 * shows a message or swaps the door for an oXGold.
 */
#include "world/doors.h"

#include "core/common.h"
#include "pictures/scenes.h"
#include "pictures/terrain.h"
#include "world/items/weapons.h"

namespace umberlok {

DEFINE_KIND(oEntrance, oDrawnSprite).picture(sEntrance).depth(Depth::DOOR);
DEFINE_KIND(oExit, oEntrance).picture(sExit);
DEFINE_KIND(oXMarket, oExit).picture(sXMarket);
DEFINE_KIND(oXGold, oExit).picture(sXGold);
DEFINE_KIND(oGoldDoor, oDrawnSprite).picture(sGoldDoor).depth(Depth::DOOR).meets(&oGoldDoor::touchSceptre);

DEFINE_KIND(oXStart, oDrawnSprite).picture(sExit).depth(Depth::DOOR);
DEFINE_KIND(oXScores, oXStart).picture(sXScores);
DEFINE_KIND(oXTutorial, oXStart);
DEFINE_KIND(oXTitle, oXStart);
DEFINE_KIND(oXEnd, oXStart);
DEFINE_KIND(oXShortcut5, oXStart);
DEFINE_KIND(oXShortcut9, oXStart);
DEFINE_KIND(oXShortcut13, oXStart);
DEFINE_KIND(oXSun, oXStart).picture(sXSun);
DEFINE_KIND(oXMoon, oXStart).picture(sXMoon);
DEFINE_KIND(oXStars, oXStart).picture(sXStars);
DEFINE_KIND(oXChange, oXStart).picture(sXChange);
DEFINE_KIND(oXChange2, oXStart).picture(sXChange2);

void oGoldDoor::touchSceptre(oSceptre& sceptre) {
    if (!sceptre.held) return;
    // The sceptre is kept on this path, so its holder can try again once hasCrown is set.
    if (!global.hasCrown) {
        showMessage(tr("THE SCEPTRE FITS..."), tr("BUT NOTHING IS HAPPENING!"), 100);
        return;
    }
    sceptre.destroy();
    playSound(sndChestOpen);
    // The way onward takes over the door's own position.
    spawn<oXGold>(x, y);
    destroy();
}

}  // namespace umberlok
