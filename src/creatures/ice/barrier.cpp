/*
 * Sets up a barrier with the device that sustains it, and decides what either does to things that
 * touch it. The first emitter made puts the barrier one cell below itself; later ones find it
 * there and add none. Losing any emitter removes the barrier, and as only create() makes one,
 * emitters still standing do not bring it back.
 */
#include "creatures/ice/barrier.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/enemy.h"
#include "creatures/remains.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/effects/shots.h"
#include "world/effects/web.h"
#include "world/items/bomb.h"

namespace umberlok {

DEFINE_KIND(oBarrierEmitter, oDrawnSprite)
    .picture(sBarrierEmitter)
    .depth(Depth::ON_TERRAIN)
    .meets(&oBarrierEmitter::takeBullet)
    .meets(&oBarrierEmitter::takeItem);

void oBarrierEmitter::create() {
    animationSpeed = 0.5;
    if (!exists<oBarrier>()) spawn<oBarrier>(x, y + CELL);
}

void oBarrierEmitter::step() {
    // It needs the solid cell above to hang from, and breaks when that is gone.
    if (view().contains(x, y, 8) && !solidAt(x, y - CELL)) destroy();
}

void oBarrierEmitter::takeItem(oItem& item) {
    if (item.isFasterThan(2)) destroy();
}

void oBarrierEmitter::onDestroy() {
    showerSparks(x, y, 6);
    scrShake(10);
    playSound(sndSmallExplode);
    destroyAll<oBarrier>();
}

DEFINE_KIND(oBarrier, oDrawnSprite)
    .picture(sBarrier)
    .depth(Depth::ON_TERRAIN)
    .meets(&oBarrier::stopWebBall)
    .meets(&oBarrier::stopBullet)
    .meets(&oBarrier::repelItem)
    .meets(&oBarrier::shockPlayer);

void oBarrier::stopWebBall(oWebBall& ball) {
    ball.destroy();
}

void oBarrier::stopBullet(oBullet& bullet) {
    spawn<oSmokePuff>(bullet.x, bullet.y);
    playSound(sndHit);
    bullet.destroy();
}

// Always to the left, away from the boss.
void oBarrier::repelItem(oItem& item) {
    // Frees the item first, so that one carried into the barrier is thrown back as well.
    item.leaveHand();
    item.xVel = -rand(4, 6);
    item.yVel = -2;
    if (auto* bomb = item.as<oBomb>()) {
        // A bomb comes back lit, with a fuse of 4 to 8.
        bomb->armed = true;
        bomb->lightShortFuse(rand(4, 8));
    }
}

void oBarrier::shockPlayer(oPlayer1& player) {
    if (player.invincible != 0) return;
    hurtByTouch(player, x, 1);
    player.yVel = -2;
}

}  // namespace umberlok
