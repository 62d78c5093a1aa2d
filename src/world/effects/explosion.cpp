/*
 * Deals out what a blast does to the things it overlaps. The kind's list of meetings picks a
 * handler by class: creatures and damsels are hurt and hurled, solids dug out, boulders broken up,
 * webs and barrier emitters removed. The handlers keep no record of past hits, so a victim that is
 * still covered on the next frame is hit again.
 */
#include "world/effects/explosion.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "creatures/ice/barrier.h"
#include "creatures/temple/magma.h"
#include "pictures/effects.h"
#include "world/effects/particles.h"
#include "world/effects/web.h"
#include "world/items/carried.h"
#include "world/terrain/digging.h"
#include "world/traps/boulder.h"

namespace umberlok {
namespace {

constexpr int CREATURE_DAMAGE = 30;
constexpr int DAMSEL_DAMAGE = 100;
constexpr int BURNING_FRAMES = 50;

}  // namespace

DEFINE_KIND(oExplosion, oDrawnSprite)
    .picture(sExplosion)
    .depth(Depth::FRONT)
    .meets(&oExplosion::hitCreature)
    .meets(&oExplosion::hitSolid)
    .meets(&oExplosion::hitItem)
    .meets(&oExplosion::hitDamsel)
    .meets(&oExplosion::hitBoulder)
    .meets(&oExplosion::sweepAway<oWeb>)
    .meets(&oExplosion::sweepAway<oBarrierEmitter>);

void oExplosion::create() {
    animationSpeed = 0.8;
    playSound(sndExplosion);
    scrShake(5);
}

// A magma man is not hurt but splits into two blobs that fly up. This comes before the invincible
// test, so that flag does not spare it.
void oExplosion::hitCreature(oEnemy& creature) {
    if (creature.is<oMagmaMan>()) {
        for (int i = 0; i < 2; ++i) {
            auto& blob = spawn<oMagma>(creature.x + 8, creature.y - 4);
            blob.yVel = -rand(1, 3);
        }
        creature.destroy();
    } else if (!creature.invincible) {
        creature.hp -= CREATURE_DAMAGE;
        creature.burning = BURNING_FRAMES;
        hurl(creature);
    }
}

void oExplosion::hitDamsel(oDamsel& damsel) {
    if (damsel.invincible) return;
    damsel.hp -= DAMSEL_DAMAGE;
    damsel.burning = BURNING_FRAMES;
    damsel.status = oDamsel::THROWN;
    hurl(damsel);
}

// Throws the victim away from the blast's x: with the blast at 100, one at 108 goes right and one
// at 92 goes left. Equal x counts as left.
void oExplosion::hurl(Body& victim) const {
    victim.xVel = (x < victim.x ? 1 : -1) * rand(4, 6);
    victim.yVel = -6;
}

void oExplosion::hitSolid(oSolid& block) {
    // A boulder is a solid too, but hitBoulder deals with it, so it must not be dug out here as
    // well.
    if (block.is<oBoulder>() || (!isLevel() && !view().contains(x, y, CELL))) return;
    removeTrimAbove(block);  // there may be two tiles on it
    digOut(block);
}

void oExplosion::hitItem(oItem& item) {
    item.takeBlast({x, y});
    item.leaveHand();
}

void oExplosion::hitBoulder(oBoulder& boulder) {
    const auto somewhereInside = [&] { return scattered(boulder.x, boulder.y, 15); };
    for (int i = 0; i < 3; ++i) {
        spawnRubble(somewhereInside(), Rubble::Tan);
        // One chance in three, tried three times: none to three rocks, and one on average.
        if (oneIn(3)) spawn<oRock>(somewhereInside());
    }
    for (int i = 0; i < 6; ++i) spawnSmallRubble(somewhereInside(), Rubble::Tan);
    boulder.destroy();
}

void explode(double x, double y) {
    spawn<oExplosion>(x, y);
    if (global.graphicsHigh) scrCreateFlame(x, y, 3);
}

}  // namespace umberlok
