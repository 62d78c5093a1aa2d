/*
 * Gives a Giant its pictures, its attack on the ice around it, its weak spots and its spoils. Each
 * run of the attack, unleash(), wears thin ice down and gives ice in range a small chance to drop
 * as a block. A puncturing blow to the head or a stomp hurts the king, and his death scatters
 * bones and four spoils.
 */
#include "creatures/ice/yeti_king.h"

#include "core/common.h"
#include "pictures/creatures.h"
#include "world/items/equipment.h"
#include "world/items/melee.h"
#include "world/terrain/ice.h"
#include "world/terrain/push_block.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr GiantPoses POSES{
    .standing = {sYetiKingLeft, sYetiKingRight},
    .walking = {sYetiKingWalkL, sYetiKingWalkR},
    .turningAway = {sYetiKingTurnR, sYetiKingTurnL},
    .attacking = {sYetiKingYellL, sYetiKingYellR},
};

constexpr double YELL_RANGE = 96;

Body& spawnSpoil(double x, double y) {
    // One in 12 gives shoes; half of the other 11 give a sapphire, so sapphire and rope each come
    // 11 times in 24.
    if (oneIn(12)) return spawnFree<oSpikeShoes>(x, y);
    if (oneIn(2)) return spawn<oSapphireBig>(x, y);
    return spawnFree<oRopePile>(x, y);
}

}  // namespace

DEFINE_KIND(oYetiKing, Giant).picture(sYetiKingRight);

void oYetiKing::create() {
    Giant::create();
    type = "Yeti King";
    deathRow = DeathBy::YetiKing;
    hp = 30;
}

const GiantPoses& oYetiKing::poses() const {
    return POSES;
}

void oYetiKing::unleash() {
    if (!SS_IsSoundPlaying(sndYetiYell)) playSound(sndYetiYell);
    for (oIce& ice : all<oIce>()) {
        // Ice over the king's own width is spared: with x at 100 his middle is 116, and ice from x
        // 92 to 124 stays up.
        const bool isOverhead = std::abs(ice.x + 8 - (x + 16)) <= 16;
        if (isOverhead || pointDistance(x, y, ice.x, ice.y) >= YELL_RANGE || !oneIn(60)) continue;
        spawn<oIceBlock>(ice.x, ice.y);
        ice.destroy();
    }
    // No range is checked here, so thin ice far from the king wears as well.
    for (oThinIce& ice : all<oThinIce>()) ice.thickness -= 2;
}

void oYetiKing::die() {
    const Point wound{x + 14 + rand(0, 4), y + 14 + rand(0, 4)};
    bleed(wound.x, wound.y, 3);
    dropBones(y + 14);
    for (int i = 0; i < 4; ++i) {
        Body& spoil = spawnSpoil(x + 16, y + 16);
        spoil.xVel = randSpread(3);
        spoil.yVel = -rand(1, 2);
    }
    countKill(KillOf::YetiKing, global.yetikings);
    // Of all kills, this one enters the lifetime table in custom levels too.
    if (countsAsKill && !isRealLevel()) ++global.enemyKills[KillOf::YetiKing];
}

void oYetiKing::takeBlowToHead(const MeleeHit& hit) {
    // Blunt blows to the head do nothing at all, not even draw blood.
    if (!hit.puncture) return;
    hp -= hit.damage;
    countsAsKill = true;
    bleed(centreX(), centreY(), 1);
}

void oYetiKing::beStomped(oPlayer1& player) {
    takeStomp(player, roundedUpStompDamage(player));
    bleed(x + 16, y + 8, 1);
}

}  // namespace umberlok
