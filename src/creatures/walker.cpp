/*
 * Takes a creature through one step: the world, the fall and crushing come first, then one of
 * lying stunned, lying dead or the kind's own act, and last tumbling, drag and the picture. Kinds
 * plug in through act, die, poses and a few other overrides. By default blows and stomps stun. A
 * stunned body with life left recovers by its counter; one without becomes DEAD once it lies
 * still, and only then does die run.
 */
#include "creatures/walker.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "world/effects/particles.h"
#include "world/items/idol.h"
#include "world/items/melee.h"

namespace umberlok {
namespace {

constexpr double CHARGING_SPEED = 3;

}  // namespace

DEFINE_KIND(Walker, Wanderer);

void Walker::create() {
    Wanderer::create();
    sturdy = true;
}

void Walker::step() {
    if (!reactToWorld()) return;
    fall();
    if (isCrushed()) {
        beCrushed();
        return;
    }
    if (!isDown() && hp < 1) status = DEAD;
    if (colBot && status != STUNNED) yVel = 0;

    if (status == STUNNED) {
        lieStunned();
    } else if (status == DEAD) {
        lieDead();
    } else {
        act();
    }
    if (destroyed()) return;
    if (isDown()) tumble();
    applyDrag();
    choosePicture();
}

void Walker::animationEnd() {
    if (status != THROW) return;
    status = stateOnRecovering();
    picture = poses().standing;
}

void Walker::fall() {
    move();
    if (!held) applyGravity();
    probeContacts();
}

bool Walker::isCrushed() const {
    // A body that is down is tested 4 pixels lower than one on its feet, and it alone can be
    // crushed while held.
    return isDown() ? solidAt(x + 8, y + 12) : !held && solidAt(x + 8, y + 8);
}

void Walker::beCrushed() {
    bleed(x + 8, y + 8, 3);
    playSound(sndCavemanDie);
    payForCrushing();
    destroy();
}

void Walker::rest() {
    if (colBot && (hasWallBeside(*this, LEFT) || hasWallBeside(*this, RIGHT))) {
        yVel = -6;
        xVel = sign(facing);
        // A wall beside it makes the creature hop ahead, and each hop takes 10 off the counter.
        counter -= 10;
    }
    if (hasRested()) setOff();
}

void Walker::charge() {
    turnAtWalls();
    xVel = CHARGING_SPEED * sign(facing);
}

void Walker::lieStunned() {
    picture = stunnedPicture();
    bleedOnFirstLanding();
    if (!stunIsOver() || hp < 1) return;
    status = stateOnRecovering();
    leaveHand();
}

Picture Walker::stunnedPicture() const {
    if (xVel == 0 && hp > 0) return poses().dazed;
    if (bounced) return yVel < 0 ? poses().bouncing : poses().falling;
    return xVel != 0 ? poses().flung : poses().dropping;
}

void Walker::bleedOnFirstLanding() {
    if (!colBot || bounced) return;
    bounced = true;
    bleed(x + 8, y + 8, dropsOnLanding);
}

bool Walker::stunIsOver() {
    // The counter stands still in the air, so a flung creature cannot recover before it lands or
    // is held.
    return (held || colBot) && !countDown(counter);
}

void Walker::lieDead() {
    // A corpse that is moved goes back to STUNNED and returns here once it is still. The flag
    // keeps die, and the kill it counts, from running a second time.
    if (!dead) {
        dead = true;
        playSound(sndCavemanDie);
        die();
    }
    picture = poses().corpse;
    if (corpseIsMoving()) status = STUNNED;
}

void Walker::tumble() {
    scrCheckCollisions();
    if (xVel == 0 && yVel == 0 && hp < 1) status = DEAD;
}

void Walker::choosePicture() {
    if (held) {
        picture = hp > 0 ? poses().carried : poses().carriedDead;
    } else if (!isDown() && status != THROW) {
        picture = xVel != 0 ? poses().running : poses().standing;
    }
}

void Walker::takeFrontHit(oWhip& hit) {
    takeBlow(hit);
}

void Walker::takeBackHit(oWhipPre& hit) {
    takeBlow(hit);
}

void Walker::takeBlow(const MeleeHit& hit) {
    // Once down, a creature takes blows from the machete alone, so other weapons do not stun it
    // afresh.
    if (isDown() && hit.type != "Machete") return;
    takeHit(hit);
    knockOut(hit.x < x + 8);
}

void Walker::knockOut(bool toTheRight) {
    stun();
    yVel = -3;
    xVel = toTheRight ? 2 : -2;
    animationSpeed = 0.5;
}

void Walker::nudge(bool toTheRight) {
    yVel = -2;
    xVel = toTheRight ? 1 : -1;
}

void Walker::touchPlayer(oPlayer1& player) {
    if (isDown() || std::abs(player.x - (x + 8)) > REACH) return;
    const bool throws = static_cast<bool>(poses().throwing);
    // Or a player thrown overhead would stomp the thrower.
    if (isStompedBy(player, HEAD_HEIGHT) && !(throws && player.stunned)) {
        beStomped(player);
    } else if (player.invincible != 0) {
        // This comes after the stomp, so an invincible player can still stomp but is neither
        // mauled nor thrown.
        return;
    } else if (!throws) {
        knockUp(player);
        maul(player);
    } else if (solidAt(x + 8, y - 4)) {
        // A ceiling leaves no room for a throw overhead, so the player is only hurt.
        maul(player);
    } else if (status != THROW) {
        hurl(player);
    }
}

void Walker::beStomped(oPlayer1& player) {
    loseToStomp(player);
    stun();
    xVel += player.x < x + 8 ? 1 : -1;
    animationSpeed = 0.5;
}

void Walker::loseToStomp(oPlayer1& player) {
    takeStomp(player, stompDamage(player));
    countsAsKill = true;
}

void Walker::maul(oPlayer1& player) const {
    spawn<oBlood>(player.x, player.y);
    hurtPlayer(player, 1);
}

// It swings the player over its head from behind, and lets fly toward the side from which they came.
void Walker::hurl(oPlayer1& player) {
    status = THROW;
    xVel = 0;
    picture = poses().throwing;
    facing = player.x > x + 8 ? RIGHT : LEFT;

    // With x at 100 and the player at 112, it faces right: the player starts from 100 and flies
    // off at 6. If that spot is solid, the start moves to the middle, 108.
    const double behind = facing == RIGHT ? x : x + 16;
    player.x = solidAt(behind, y) ? x + 8 : behind;
    player.y = y;
    player.xVel = 6 * sign(facing);
    player.yVel = -6;
    player.stunned = true;
    player.bounced = false;
    player.wallHurt = 1;
    if (!player.holdItem) return;
    if (player.holdItem->is<oGoldIdol>()) player.holdItem->y -= 8;
    // Dropped after the speeds are set, so that the item is given the player's new ones.
    player.scrDropItem(player.xVel, player.yVel);
}

}  // namespace umberlok
