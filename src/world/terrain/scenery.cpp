/*
 * Sets up decorations and statues, and decides what graves and gold veins leave behind. Graves
 * watch the ground under them, while veins shed their gold whenever they are destroyed.
 */
#include "world/terrain/scenery.h"

#include <array>

#include "core/common.h"
#include "pictures/terrain.h"
#include "world/terrain/digging.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// Scatters the lumps within a small distance of the vein's own position and throws them downwards,
// as yVel is positive.
template <class Lump>
void shed(const Instance& vein, int lumps) {
    for (int i = 0; i < lumps; ++i) {
        auto& lump = spawn<Lump>(scattered(vein.x, vein.y, 2));
        lump.xVel = randSpread(3);
        lump.yVel = rand(3, 6);
    }
}

}  // namespace

DEFINE_KIND(oTikiTorch, oDrawnSprite).picture(sTikiTorch).depth(Depth::LADDER).fixed();
DEFINE_KIND(oGrave, oDrawnSprite).picture(sGrave2).depth(Depth::LADDER).fixed();
DEFINE_KIND(oLamp, oDrawnSprite).picture(sLamp).depth(Depth::LADDER).fixed();
DEFINE_KIND(oLampRed, oLamp).picture(sLampRed);
DEFINE_KIND(oAltarLeft, oSolid).picture(sAltarLeft);
DEFINE_KIND(oAltarRight, oSolid).picture(sAltarRight);
DEFINE_KIND(oMoai, oSolid).picture(sMoai);
DEFINE_KIND(oMoai2, oSolid).picture(sMoai2);
DEFINE_KIND(oMoai3, oSolid).picture(sMoai3);
DEFINE_KIND(oMoaiInside, oSolid).picture(sMoaiInside);
DEFINE_KIND(oGold, oDrawnSprite).picture(sGold).depth(Depth::ON_TERRAIN).fixed();
DEFINE_KIND(oGoldBig, oDrawnSprite).picture(sGoldBig).depth(Depth::ON_TERRAIN).fixed();
DEFINE_KIND(oCaveBG, Instance).picture(sCaveBG1).depth(Depth::DOOR + 1).fixed();

void oGrave::create() {
    constexpr std::array STONES{sGrave2, sGrave3, sGrave4, sGrave5, sGrave6};
    // The last index is 4, so the range has to follow the size of the array.
    picture = STONES[rand(0, STONES.size() - 1)];
}

void oGrave::step() {
    // A grave out of view stays up even without ground, and falls once it is seen.
    if (view().contains(x, y, 20, 4) && !solidAt(x, y + CELL)) destroy();
}

void oGrave::onDestroy() {
    burstIntoRubble(x + 8, y + 8, Rubble::Tan);
}

void MoaiPart::create() {
    oSolid::create();
    // digOut leaves invincible blocks standing, so digging cannot open the statue.
    invincible = true;
}

void oGold::onDestroy() {
    shed<oGoldChunk>(*this, 3);
}

void oGoldBig::onDestroy() {
    // A big vein gives one nugget and two or three chunks, where a small one gives three chunks.
    shed<oGoldNugget>(*this, 1);
    shed<oGoldChunk>(*this, rand(2, 3));
}

void oCaveBG::create() {
    if (oneIn(2)) picture = sCaveBG2;
}

}  // namespace umberlok
