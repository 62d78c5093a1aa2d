/*
 * Handles water and lava cells, their surface pictures and the splash. Lava picks its own spurting
 * interval when created and counts it down in step, throwing up a flame or, less often, magma.
 */
#include "world/terrain/liquids.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/temple/magma.h"
#include "pictures/effects.h"
#include "pictures/terrain.h"
#include "world/effects/particles.h"

namespace umberlok {
namespace {

constexpr double SPURTING_RANGE = 240;

}  // namespace

DEFINE_KIND(oWaterSwim, oWater).picture(sWater);
DEFINE_KIND(oLava, oWater).picture(sLava);
DEFINE_KIND(oSplash, oDrawnSprite).picture(sSplash).depth(Depth::FRONT);

void oWaterSwim::onDestroy() {
    dripFrom(*this);
}

void oLava::create() {
    type = "Lava";
    animationSpeed = 0.4;
    spurtTime = rand(100, 300);
    spurtCounter = spurtTime;
}

void oLava::step() {
    // The counter is tested last, so it stands still while the cell may not spurt or the player is
    // far away.
    if (!spurt || !isNearPlayer() || countDown(spurtCounter)) return;
    spurtCounter = spurtTime;
    const Point mouth{x + 8, y - 4};
    // The cast gives both branches the common type Body&, so the speed can be set on either.
    Body& fire = oneIn(8) ? static_cast<Body&>(spawn<oMagma>(mouth)) : spawn<oFlame>(mouth);
    fire.yVel = -rand(1, 4);
}

// In a scene, lava spurts wherever it is.
bool oLava::isNearPlayer() const {
    if (!isLevel()) return true;
    const oPlayer1* player = thePlayer();
    return player && pointDistance(x, y, player->x, player->y) < SPURTING_RANGE;
}

void oLava::onDestroy() {
    dripFrom(*this, kindOf<oLavaDrip>());
    // A positive speed sends this flame down, unlike the spurts, which start upwards.
    if (oneIn(6)) spawn<oFlame>(x + 8, y + 8).yVel = 4;
}

bool isSurface(const oWater& cell) {
    return cell.picture == sWaterTop || cell.picture == sLavaTop;
}

void showSurface(oWater& cell) {
    cell.picture = cell.is<oLava>() ? sLavaTop : sWaterTop;
}

void splash(double x, double y) {
    spawn<oSplash>(x, y);
    playSound(sndSplash);
}

}  // namespace umberlok
