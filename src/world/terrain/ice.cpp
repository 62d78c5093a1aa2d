/*
 * Runs ice, its icicles, thin ice and the cavemen frozen inside. Icicles and frozen cavemen check
 * every step that their ice is still there and destroy themselves when it is gone.
 */
#include "world/terrain/ice.h"

#include <array>

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/cave/caveman.h"
#include "pictures/creatures.h"
#include "pictures/terrain.h"
#include "world/effects/particles.h"
#include "world/terrain/digging.h"

namespace umberlok {

DEFINE_KIND(oIce, oSolid).picture(sIce);
DEFINE_KIND(oIceBottom, oDrawnSprite).picture(sIceBottom).depth(Depth::LADDER).fixed();
DEFINE_KIND(oThinIce, oSolid).picture(sThinIce1);
DEFINE_KIND(oFrozenCaveman, oDrawnSprite).picture(sFrozenCaveman).depth(Depth::ON_TERRAIN).fixed();

void oIce::create() {
    oSolid::create();
    if (oneIn(80)) spawn<oFrozenCaveman>(x, y);
}

void oIce::onDestroy() {
    if (!leavesRemains(*this)) return;
    dripFrom(*this);
    // Destroying him here runs his onDestroy, which spawns the live caveman in his place.
    if (auto* caveman = findAt<oFrozenCaveman>(x + 8, y + 8)) caveman->destroy();
}

void oIceBottom::create() {
    alarm[DRIPS] = rand(20, 400);
}

void oIceBottom::onAlarm(int /*which*/) {
    spawn<oDrip>(x + 8, y + 4);
    // Sets the alarm again with a new random wait, which keeps the drips coming.
    alarm[DRIPS] = rand(20, 400);
}

void oIceBottom::step() {
    if (!solidAt(x + 8, y - 1)) destroy();
}

void oThinIce::step() {
    if (findIn<oPlayer1>(x, y - 1, x + 16, y + 1)) {
        // At 2 a step, the full 60 lasts for 30 steps of standing.
        thickness -= 2;
        if (oneIn(100)) spawn<oDrip>(x + rand(0, 16), y + 9);
    }
    if (thickness <= 0) {
        destroy();
        return;
    }
    constexpr std::array THINNEST_FIRST{sThinIce6, sThinIce5, sThinIce4, sThinIce3, sThinIce2, sThinIce1};
    // A thickness of 60 gives index 59 / 10 = 5, sThinIce1; 10 or less gives 0, sThinIce6.
    picture = THINNEST_FIRST.at((thickness - 1) / 10);
}

void oFrozenCaveman::step() {
    if (!findAt<oIce>(x, y)) destroy();
}

void oFrozenCaveman::onDestroy() {
    if (!global.cleanSolids) spawn<oCaveman>(x, y).thaw();
}

}  // namespace umberlok
