/*
 * Keeps a creature on its spot, lets it strike from afar on a timer, and plays out its death in
 * stages. A step in view checks for death first, then does the physics, then the attack. The dead
 * flag holds back a second die() and any further waves, while the picture tells which animation is
 * running and so what its end must do.
 */
#include "creatures/ice/alien_boss.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/ice/barrier.h"
#include "creatures/remains.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/effects/psychic.h"

namespace umberlok {
namespace {

constexpr double PSYCHIC_RANGE = 96;
constexpr double SLOW_BREATH = 0.25;

}  // namespace

DEFINE_KIND(oAlienBoss, oEnemy).picture(sAlienBoss);

void oAlienBoss::create() {
    oEnemy::create();
    type = "Alien Boss";
    deathRow = DeathBy::AlienBoss;
    hp = 10;
    canPickUp = false;
    animationSpeed = SLOW_BREATH;
    setCollisionBounds(0, 0, 32, 32);
}

void oAlienBoss::step() {
    if (!view().contains(x, y, 36, 0)) return;
    // Terrain at this point kills it whatever hp is left; the next line then starts its death in
    // the same step.
    if (solidAt(x + 8, y + 8)) hp = 0;
    if (hp < 1 && !dead) die();
    if (picture == sAlienBossDie && oneIn(2)) {
        const double woundY = y + rand(14, 18);
        bleed(x + 8, woundY, 1);
        spawn<oBlood>(x + 8, woundY);
    }
    settle();
    // The countdown is tested first so that it runs on while the player is out of reach; a wave is
    // then ready as soon as the player comes within 96 pixels.
    if (!countDown(psychicRecover) && !dead && canReachPlayer()) sendWave();
}

void oAlienBoss::die() {
    dead = true;
    status = DEAD;
    depth = Depth::BURIED;
    play(sAlienBossDie, SLOW_BREATH);
    spillBigGems(x + 16, y + 16, 4);
    countKill(KillOf::AlienBoss, global.alienbosses);
}

void oAlienBoss::settle() {
    applyGravity();
    applyDrag();
    if (isCollisionBottom(1)) yVel = 0;
    if (status == IDLE) xVel = 0;
    move();
    riseOutOfSolid();
}

bool oAlienBoss::canReachPlayer() const {
    const oPlayer1* player = thePlayer();
    return player && !player->dead && !player->stunned && player->invincible == 0 &&
           distanceBetween(*this, *player) < PSYCHIC_RANGE;
}

void oAlienBoss::sendWave() {
    for (int i = 0; i < 6; ++i) spawn<oPsychicCreate>(scattered(x + 16, y + 16, 32));
    spawn<oPsychicWave>(x + 16, y + 16);
    playSound(sndPsychic);
    psychicRecover = FRAMES_BETWEEN_WAVES;
}

void oAlienBoss::animationEnd() {
    if (picture == sAlienBossHurt) {
        // Also sets back the speed that woundAlienBoss() changed; while the hurt picture lasts,
        // that function ignores new hits.
        play(sAlienBoss, SLOW_BREATH);
    } else if (picture == sAlienBossDie) {
        picture = sAlienBossDead;
        // The barrier outlasts the boss until the dying animation ends.
        destroyAll<oBarrierEmitter>();
    }
}

void oAlienBoss::touchPlayer(oPlayer1& player) {
    if (isStompedBy(player)) {
        takeStomp(player, stompDamage(player));
        countsAsKill = true;
        bleed(x + 16, y + 8, 1);
    } else if (player.invincible == 0 && !dead) {
        knockUp(player);
        hurtPlayer(player, 1);
    }
}

}  // namespace umberlok
