/*
 * Moves bullets, flies and lasers and settles what they hit. A Shot travels at the speed its maker
 * gave it and is used up by a damsel, a wall or the player; bullets and flies each decide about
 * creatures and then share wound(). A laser drops straight down and hurts through zap(), whose
 * result tells whether it bursts. Makers of gunfire use flashMuzzle, muzzleSpeed and firePellets.
 */
#include "world/effects/shots.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "pictures/effects.h"
#include "world/terrain/digging.h"
#include "world/terrain/scenery.h"

namespace umberlok {
namespace {

// A corpse has only so much blood to lose.
template <class Victim>
void drawBlood(Victim& victim) {
    if (victim.bloodLeft <= 0) return;
    victim.bleed(victim.x + victim.width() / 2.0, victim.y + victim.height() / 2.0, 1);
    // The living bleed without using up their supply; it shrinks once hp is below 0.
    if (victim.hp < 0) --victim.bloodLeft;
}

// Hurts and throws the victim, and tells whether it did. The throw goes left whichever side the
// hit came from.
template <class Victim>
bool jolt(Victim& victim) {
    if (victim.invincible) return false;
    victim.hp -= 3;
    victim.xVel = -1;
    victim.yVel = -6;
    return true;
}

void daze(oEnemy& creature) {
    creature.status = oEnemy::STUNNED;
    creature.counter = 20;
}

}  // namespace

DEFINE_KIND(Shot, Body)
    .depth(Depth::FRONT)
    .meets(&Shot::hitDamsel)
    .meets(&Shot::hitWall)
    .meets(&Shot::hitCreature)
    .meets(&Shot::hitPlayer);
DEFINE_KIND(oBullet, Shot).picture(sBullet);
DEFINE_KIND(oFly, Shot).picture(sFlyLeft);
DEFINE_KIND(oLaser, Body)
    .picture(sLaser)
    .depth(Depth::FRONT)
    .meets(&oLaser::hitDamsel)
    .meets(&oLaser::hitWall)
    .meets(&oLaser::hitCreature);
DEFINE_KIND(oLaserTrail, Wisp).picture(sLaserTrail).depth(Depth::FRONT + 1);
DEFINE_KIND(oLaserExplode, Wisp).picture(sLaserExplode);
DEFINE_KIND(oShotgunBlastLeft, Wisp).picture(sShotgunBlastLeft);
DEFINE_KIND(oShotgunBlastRight, Wisp).picture(sShotgunBlastRight);

void Shot::step() {
    x += xVel;
    y += yVel;
}

void Shot::hitDamsel(oDamsel& damsel) {
    if (damsel.invincible) return;
    // This comes before the damage, so the shot that brings her below 0 does not yet use up blood;
    // in wound() the order is the other way round.
    drawBlood(damsel);
    damsel.leaveHand();
    damsel.hp -= damage;
    damsel.status = oDamsel::THROWN;
    damsel.counter = 120;
    damsel.xVel = 0.3 * xVel;
    damsel.yVel = -6;
    playSound(sndDamsel);
    destroy();
}

void Shot::hitWall(const oSolid& /*wall*/) {
    spawn<oSmokePuff>(x, y);
    playSound(sndHit);
    destroy();
}

void Shot::hitPlayer(oPlayer1& player) {
    if (player.isWalkingOut()) return;
    loseLife(damage, deathRow);
    player.xVel = xVel;
    player.yVel = -4;
    player.stun(20);
    spawn<oBlood>(player.x, player.y);
    playSound(sndHurt);
    destroy();
}

// A massive creature takes the full damage but half the push: a shot with an xVel of 8 moves it at
// 4 and lifts it at -2, where others get 8 and -4.
void Shot::wound(oEnemy& creature, bool massive) {
    creature.xVel = massive ? 0.5 * xVel : xVel;
    creature.yVel = massive ? -2 : -4;
    creature.hp -= damage;
    drawBlood(creature);
    playSound(sndHit);
    destroy();
}

void oBullet::hitCreature(oEnemy& creature) {
    // A safe bullet passes through creatures and is not used up. The handlers for damsels, walls
    // and the player do not look at this flag.
    if (safe) return;
    const std::string_view victim = creature.type;
    wound(creature, victim == "Yeti King" || victim == "Tomb Lord");
    const bool canBeDazed = victim == "Caveman" || victim == "Yeti" || victim == "Hawkman" || victim == "Shopkeeper";
    // Tested after wound(), since daze() would write STUNNED over DEAD.
    if (canBeDazed && creature.status != oEnemy::DEAD) daze(creature);
}

void oFly::create() {
    // Between 0.5 down and 2.5 up, so a fly mostly rises.
    yVel = 0.5 - random(3);
}

void oFly::step() {
    Shot::step();
    picture = xVel < 0 ? sFlyLeft : sFlyRight;
}

void oFly::hitCreature(oEnemy& creature) {
    if (creature.type == "Tomb Lord") return;
    wound(creature, creature.heavy);
    daze(creature);
}

void oLaser::create() {
    yAcc = 0.6;
    alarm[LEAVES_TRAIL] = 1;
}

void oLaser::onAlarm(int /*which*/) {
    spawn<oLaserTrail>(x, y);
    alarm[LEAVES_TRAIL] = 1;
}

// Falls in pulses. From rest, yVel grows by 0.6 a frame to 3.6; the next sum, 4.2, is over 4 and
// starts it again at 0, which makes 12.6 pixels in seven frames. xVel plays no part.
void oLaser::step() {
    y += yVel;
    yVel += yAcc;
    if (yVel > 4) yVel = 0;
}

void oLaser::hitDamsel(oDamsel& damsel) {
    // An invincible damsel makes zap() return false, and the laser goes on through her.
    if (zap(damsel)) burst();
}

void oLaser::hitWall(oSolid& wall) {
    // An invincible wall stays and keeps its gold, but still loses its trim and stops the laser.
    if (!wall.invincible) {
        if (auto* vein = findAt<oGold>(wall.x, wall.y)) vein->destroy();
        if (auto* vein = findAt<oGoldBig>(wall.x, wall.y)) vein->destroy();
        wall.destroy();
    }
    removeTrimAbove(wall);
    burst();
}

void oLaser::hitCreature(oEnemy& creature) {
    // The type is tested first, so a UFO is neither hurt nor in the laser's way.
    if (creature.type != "UFO" && zap(creature)) burst();
}

void oLaser::burst() {
    spawn<oLaserExplode>(x, y);
    destroy();
}

void oLaserExplode::create() {
    animationSpeed = 0.8;
    playSound(sndSmallExplode);
}

void flashMuzzle(Point at, Facing facing) {
    spawn(facing == LEFT ? kindOf<oShotgunBlastLeft>() : kindOf<oShotgunBlastRight>(), at.x, at.y);
}

// Adds the shooter's speed along the facing, with a floor of 6 so that backing away can't slow the
// shot below that. For a draw of 6 facing right, a shooter at 3 gives 9, and one at -3 gives 3,
// raised to 6. The outer sign turns the result to the left where needed.
double muzzleSpeed(Facing facing, double shooterSpeed) {
    constexpr double SLOWEST = 6;
    return sign(facing) * std::max(rand(6, 8) + shooterSpeed * sign(facing), SLOWEST);
}

void firePellets(Point from, Facing facing, double shooterSpeed, bool safe) {
    constexpr int PELLETS = 6;
    for (int i = 0; i < PELLETS; ++i) {
        auto& pellet = spawn<oBullet>(from);
        pellet.xVel = muzzleSpeed(facing, shooterSpeed);
        pellet.yVel = random(1);
        // Two draws make a spread of up to 1 either way that favours the middle.
        pellet.yVel -= random(1);
        pellet.safe = safe;
    }
}

bool zap(oEnemy& creature) {
    return jolt(creature);
}

// Unlike a creature, a damsel must also be set to THROWN, and just when the jolt took effect.
bool zap(oDamsel& damsel) {
    if (!jolt(damsel)) return false;
    damsel.status = oDamsel::THROWN;
    return true;
}

}  // namespace umberlok
