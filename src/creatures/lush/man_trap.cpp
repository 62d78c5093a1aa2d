/*
 * Runs a walking plant that eats whoever touches it. The touch methods lead to startEating, whose
 * animation then drives the rest: animationEnd turns EATING into SLEEPY and SLEEPY into STUNNED,
 * and lieStunned brings it back to IDLE. A shopkeeper swallowed alive is remembered in
 * ateShopkeeper, and comes out when that stun ends or the plant dies.
 */
#include "creatures/lush/man_trap.h"

#include "core/common.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "creatures/cave/caveman.h"
#include "creatures/damsel.h"
#include "creatures/gait.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/items/melee.h"

namespace umberlok {
namespace {

constexpr int CHEWING_FRAME = 8;
constexpr int BELCHING_FRAME = 6;

constexpr Poses POSES{.standing = sManTrapLeft, .dazed = sManTrapStunL};

}  // namespace

DEFINE_KIND(oManTrap, Walker)
    .picture(sManTrapLeft)
    .meets(&oManTrap::touchShopkeeper)
    .meets(&oManTrap::touchDamsel)
    .meets(&oManTrap::touchCaveman);

void oManTrap::create() {
    Walker::create();
    type = "ManTrap";
    deathRow = DeathBy::ManTrap;
    hp = 3;
    favor = 2;
}

const Poses& oManTrap::poses() const {
    return POSES;
}

void oManTrap::step() {
    if (!reactToWorld()) return;
    fall();
    if (hp < 1) {
        die();
        return;
    }

    if (status == STUNNED) {
        lieStunned();
        // When lieStunned lets a shopkeeper out it destroys the trap, so nothing below may run.
        if (destroyed()) return;
    } else {
        if (colBot) yVel = 0;
        act();
    }
    if (isDown()) scrCheckCollisions();
    if (colBot) slide();  // even as it walks, which is why it is so slow
    riseOutOfSolid();
    // From SLEEPY upward the picture is left alone, or the meal would never play through to
    // animationEnd.
    if (status < SLEEPY) picture = poses().standing;
}

void oManTrap::act() {
    if (status == IDLE) {
        if (restIsOver(*this)) status = WALK;
    } else if (status == WALK) {
        turnAtWalls();
        turnAtLedge(*this);
        creep(*this);
        if (stopsToRest(*this)) status = IDLE;
    } else if (status == EATING) {
        if (reachedFrame(CHEWING_FRAME)) bleed(x + 8, y, 1);
    } else if (reachedFrame(BELCHING_FRAME) && oneIn(8)) {
        spawn<oBone>(x + 8 + 6 * sign(facing), y + 4).xVel = 2 * sign(facing);
    }
}

void oManTrap::lieStunned() {
    picture = poses().dazed;
    bleedOnFirstLanding();
    if (!stunIsOver()) return;
    if (ateShopkeeper) {
        releaseShopkeeper();
        destroy();
        return;
    }
    status = IDLE;
    counter = rand(20, 50);
    if (held) wriggleFree();
}

void oManTrap::wriggleFree() {
    leaveHand();
    const oPlayer1* player = thePlayer();
    if (!player) return;
    // The trap is 16 wide and the player's x is the middle of the player. A wall on the right puts
    // the trap at player x - 12, so it reaches only 4 past the middle. A wall on the left puts it
    // at x - 4.
    if (solidAt(x + 16, y + 8)) {
        x = player->x - 12;
    } else if (solidAt(x, y + 8)) {
        x = player->x - 4;
    }
    y = player->y - 8;
}

void oManTrap::die() {
    countKill(KillOf::ManTrap, global.mantraps);
    shedLeaves(3);
    bleed(x + 8, y + 8, 1);
    if (ateShopkeeper) releaseShopkeeper();
    destroy();
}

// Both callers destroy the trap straight afterwards. They must, since ateShopkeeper stays set and
// a second call would spawn another keeper.
void oManTrap::releaseShopkeeper() {
    auto& keeper = spawn<oShopkeeper>(x, y);
    keeper.status = oShopkeeper::ATTACK;
    keeper.hasGun = false;
    shedLeaves(3);
    bleed(x + 8, y + 8, 1);
    playSound(sndSmallExplode);
}

void oManTrap::shedLeaves(int leaves) const {
    for (int i = 0; i < leaves; ++i) spawn<oLeaf>({x + rand(0, 16), y - 8 + rand(0, 16)});
}

void oManTrap::animationEnd() {
    if (status == EATING) {
        status = SLEEPY;
        picture = sManTrapSleepL;
    } else if (status == SLEEPY) {
        status = STUNNED;
        picture = poses().dazed;
        counter = 2 * stunTime;
    }
}

void oManTrap::takeBlow(const MeleeHit& hit) {
    if (status == STUNNED) return;
    // A machete counts double: a blow of damage 1 takes 2 of the 3 hit points.
    hp -= hit.type == "Machete" ? 2 * hit.damage : hit.damage;
    countsAsKill = true;
    knockOut(hit.x < x + 8);
    shedLeaves(1);
    playSound(sndHit);
}

void oManTrap::touchPlayer(oPlayer1& player) {
    if (std::abs(player.x - (x + 8)) > REACH) return;
    // The stomp is tried before the bite. Without spike shoes it works only on a trap that is busy
    // eating; landing on a hungry one gets the player eaten.
    if ((global.hasSpikeShoes || status == EATING) && !player.stunned && isStompedBy(player, HEAD_HEIGHT)) {
        beStomped(player);
    } else if (player.visible && player.invincible == 0 && isHungry()) {
        // This sets facing, which the next line reads.
        startEating(byLook(sManTrapEatL, sManTrapEatDamselL, sManTrapEatTunnelL), player.x > x + 8);
        consumePlayer(player, 2 * sign(facing));
    }
}

void oManTrap::touchShopkeeper(oShopkeeper& keeper) {
    if (!isHungry()) return;
    // Only a living keeper is marked to come out again. A dead one is simply eaten.
    if (keeper.hp > 0) ateShopkeeper = true;
    keeper.dropGun();
    swallow(keeper, sManTrapEatShopkeeperL);
}

void oManTrap::touchDamsel(oDamsel& damsel) {
    // isHungry is also true while SLEEPY, so a touch then starts a new meal.
    if (isHungry()) swallow(damsel, sManTrapEatDamselL);
}

void oManTrap::touchCaveman(oCaveman& caveman) {
    if (isHungry()) swallow(caveman, sManTrapEatCavemanL);
}

void oManTrap::swallow(Instance& victim, Picture meal) {
    // The victim's place is read before it is destroyed.
    startEating(meal, victim.x > x);
    victim.destroy();
}

void oManTrap::startEating(Picture meal, bool toTheRight) {
    status = EATING;
    xVel = 0;
    facing = toTheRight ? RIGHT : LEFT;
    play(meal, animationSpeed);
}

}  // namespace umberlok
