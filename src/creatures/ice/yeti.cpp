/*
 * Fits one creature into the Walker base: its pictures, strength and answers to blows. Status
 * decides what it does when awake: idle or walking, it also keeps a lookout, while ATTACK makes it
 * charge. Both kinds of whip hit end in feelBlow(), which either wounds it and knocks it out or
 * just nudges it, in a direction the caller works out.
 */
#include "creatures/ice/yeti.h"

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/items/melee.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr Poses POSES{
    .standing = sYetiLeft,
    .running = sYetiRunLeft,
    .throwing = sYetiThrowL,
    .dazed = sYetiStunL,
    .flung = sYetiDieLL,
    .dropping = sYetiDieLR,
    .bouncing = sYetiBounceL,
    .falling = sYetiFallL,
    .corpse = sYetiDeadL,
    .carried = sYetiHeldL,
    .carriedDead = sYetiDHeldL,
};

}  // namespace

DEFINE_KIND(oYeti, Walker).picture(sYetiLeft);

void oYeti::create() {
    Walker::create();
    type = "Yeti";
    deathRow = DeathBy::Yeti;
    hp = 5;
    favor = 4;
}

const Poses& oYeti::poses() const {
    return POSES;
}

// A yeti that has just died is already a body when the walls close in, and so is crushed by what lies lower.
void oYeti::fall() {
    Walker::fall();
    if (!isDown() && hp < 1) status = DEAD;
}

void oYeti::act() {
    if (status == IDLE) {
        bounced = false;
        rest();
        lookout.watch(*this, facing);
    } else if (status == WALK) {
        strollOnGround();
        lookout.watch(*this, facing);
    } else if (status == ATTACK) {
        animationSpeed = 1;
        charge();
    }
}

void oYeti::lieStunned() {
    if (dead && yVel != 0 && findAt<oSpikes>(x, y) && oneIn(8)) spawn<oBlood>(x, y);
    Walker::lieStunned();
}

void oYeti::die() {
    countKill(KillOf::Yeti, global.yetis);
}

void oYeti::loseToStomp(oPlayer1& player) {
    takeStomp(player, roundedUpStompDamage(player));
}

void oYeti::takeFrontHit(oWhip& hit) {
    const oPlayer1* player = thePlayer();
    // Away from the player, judged by the yeti's middle: with x at 100, a player at 107 sends it
    // right and one at 108 left. With no player it goes left.
    feelBlow(hit, hit.puncture, player && player->x - 8 < x);
}

void oYeti::takeBackHit(oWhipPre& hit) {
    // A machete is told by its type here, not by puncture as in takeFrontHit(), and is measured
    // against x + 8 instead of x. With x at 100, a hit at 104 knocks the yeti right if it is a
    // machete and nudges it left if not.
    const bool wounds = hit.type == "Machete";
    feelBlow(hit, wounds, hit.x < (wounds ? x + 8 : x));
}

void oYeti::feelBlow(const MeleeHit& hit, bool wounds, bool toTheRight) {
    if (!noticesBlow()) return;
    if (wounds) {
        takeHit(hit);
        knockOut(toTheRight);
    } else {
        playSound(sndHit);
        nudge(toTheRight);
    }
}

}  // namespace umberlok
