/*
 * Fills in Giant for the tomb lord: his pictures and values, the fly that he lets loose, and what
 * happens when he is hit on the head, stomped or killed. The base class reaches all of this
 * through the overridden methods.
 */
#include "creatures/temple/tomb_lord.h"

#include "core/common.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/effects/shots.h"
#include "world/items/melee.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

constexpr GiantPoses POSES{
    .standing = {sTombLordLeft, sTombLordRight},
    .walking = {sTombLordWalkL, sTombLordWalkR},
    .turningAway = {sTombLordTurnR, sTombLordTurnL},
    .attacking = {sTombLordAttackL, sTombLordAttackR},
};

constexpr int LEVEL_OF_THE_SCEPTRE = 13;

}  // namespace

DEFINE_KIND(oTombLord, Giant).picture(sTombLordRight);

void oTombLord::create() {
    Giant::create();
    type = "Tomb Lord";
    deathRow = DeathBy::TombLord;
    hp = 20;
    bloodless = true;
    xVel = 2.5;
}

const GiantPoses& oTombLord::poses() const {
    return POSES;
}

void oTombLord::unleash() {
    // His middle is at x + 16, so with x at 100 a fly starts at 124 when he faces right and at 108
    // when he faces left.
    auto& fly = spawn<oFly>(x + 16 + 8 * sign(facing), y + 12 + rand(0, 4));
    fly.xVel = rand(3, 5) * sign(facing);
}

void oTombLord::die() {
    dropBones(y + 12);
    if (global.currLevel == LEVEL_OF_THE_SCEPTRE) spawn<oSceptre>(x + 16, y + 16);
    countKill(KillOf::TombLord, global.tomblords);
}

void oTombLord::takeBlowToHead(const MeleeHit& hit) {
    hp -= hit.damage;
    countsAsKill = true;
    spawn<oBlood>(x + 16, y + 24);
}

void oTombLord::beStomped(oPlayer1& player) {
    takeStomp(player, stompDamage(player));
    spawn<oBone>(x + 16, y);
}

}  // namespace umberlok
