/*
 * Runs a cycle between two bodies. A blob falls, and where it lands it becomes a magma man, who
 * walks until his life burns out or he turns back into a blob, by chance at the end of a rest or
 * because the ground is gone. The life left travels along in hp, except that losing the ground
 * fills it up again. Both bodies burn creatures through scorch and the player through scald.
 */
#include "creatures/temple/magma.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/giant.h"
#include "pictures/creatures.h"
#include "pictures/items.h"
#include "world/effects/particles.h"
#include "world/items/bomb.h"
#include "world/items/melee.h"

namespace umberlok {
namespace {

constexpr int BURNING_FRAMES = 100;
constexpr int HEAT_DAMAGE = 2;
constexpr int FRAMES_BETWEEN_TRAILS = 2;

// A creature is flung toward the magma's side, where the player is flung away.
void scorch(oEnemy& creature, double fromX, bool stuns) {
    // Magma men are immune, or they would burn each other on contact.
    if (creature.is<oMagmaMan>()) return;
    creature.xVel = fromX < creature.x ? -3 : 3;
    creature.yVel = -4;
    if (creature.status != oEnemy::STUNNED) playSound(sndFlame);
    creature.burning = BURNING_FRAMES;
    creature.hp -= HEAT_DAMAGE;
    if (!stuns) return;
    creature.status = oEnemy::STUNNED;
    creature.counter = 50;
}

void scald(oPlayer1& player, double fromX, std::optional<DeathBy::Creature> cause) {
    if (player.invincible != 0) return;
    hurtByTouch(player, fromX, HEAT_DAMAGE, cause);
    player.stunned = true;
    player.stunTimer = 20;
    player.burning = BURNING_FRAMES;
    player.yVel = -4;
    spawn<oBlood>(player.x, player.y);
    playSound(sndFlame);
}

}  // namespace

DEFINE_KIND(oMagma, Body)
    .picture(sMagma)
    .depth(Depth::FRONT)
    .meets(&oMagma::fizzleIn)
    .meets(&oMagma::touchCreature)
    .meets(&oMagma::touchPlayer);
DEFINE_KIND(oMagmaTrail, oDrawnSprite).picture(sMagmaTrail).depth(Depth::FRONT);
DEFINE_KIND(oMagmaMan, Wanderer).picture(sMagmaManLeft).meets(&oMagmaMan::touchBomb).meets(&oMagmaMan::touchCreature);

void oMagma::create() {
    setCollisionBounds(-8, -8, 8, 8);
    grav = flingUp(*this);
    alarm[LEAVES_TRAIL] = FRAMES_BETWEEN_TRAILS;
}

void oMagma::step() {
    move();
    fallAndBounce(*this, grav);
    if (!isCollisionBottom(1)) return;
    picture = sMagmaManCreate;
    xVel = yVel = 0;
    // animationEnd ignores the end of any picture until this is set, so only the landing picture
    // brings forth the man.
    dying = true;
}

void oMagma::onAlarm(int /*which*/) {
    spawn<oMagmaTrail>(x, y);
    alarm[LEAVES_TRAIL] = FRAMES_BETWEEN_TRAILS;
}

void oMagma::animationEnd() {
    if (!dying) return;
    // The blob's x and y are its middle, while the man's middle lies 8 pixels from his, hence the
    // shift; turnIntoBlob adds it back. hp is assigned after the spawn, in place of the full life
    // that create gives.
    spawn<oMagmaMan>(x - 8, y - 8).hp = hp;
    destroy();
}

void oMagma::fizzleIn(oWater& /*liquid*/) {
    spawn<oSmokePuff>(x, y);
    destroy();
}

void oMagma::touchCreature(oEnemy& creature) {
    scorch(creature, x, true);
}

void oMagma::touchPlayer(oPlayer1& player) {
    scald(player, x, std::nullopt);
}

void oMagmaMan::create() {
    Wanderer::create();
    type = "Magma Man";
    deathRow = DeathBy::MagmaMan;
    hp = oMagma::FULL_LIFE;
    canPickUp = false;
}

// He acts wherever he is, and the world's water, traps and altar mean nothing to him.
void oMagmaMan::step() {
    burnDown();
    probeContacts();
    // He is destroyed in here, so the rest of the step is skipped.
    if (!colBot) {
        turnIntoBlob(oMagma::FULL_LIFE);
        return;
    }
    yVel = 0;
    if (oneIn(20)) spawn<oBurn>({x + rand(4, 12), y + rand(4, 12)});

    if (status == IDLE) {
        rest();
    } else if (status == WALK) {
        stroll();
    }
    move();
    riseOutOfSolid();
    // A dying man is left out, because sMagmaManDie must stay his picture until its end for
    // animationEnd to remove him.
    if (!isDown()) picture = xVel != 0 ? sMagmaManWalkL : sMagmaManLeft;
}

void oMagmaMan::burnDown() {
    countDown(hp);
    if (hp > 0 && !isBuried()) return;
    xVel = 0;
    status = DEAD;
    picture = sMagmaManDie;
}

void oMagmaMan::rest() {
    if (!hasRested()) return;
    setOff();
    // With 120 frames of life left, the blob carries 120, and so does the man it forms.
    if (oneIn(6)) turnIntoBlob(hp);
}

void oMagmaMan::turnIntoBlob(int life) {
    spawn<oMagma>(x + 8, y + 8).hp = life;
    destroy();
}

void oMagmaMan::animationEnd() {
    if (picture == sMagmaManDie) destroy();
}

void oMagmaMan::touchPlayer(oPlayer1& player) {
    scald(player, x, deathRow);
}

void oMagmaMan::takeFrontHit(oWhip& /*hit*/) {
    if (noticesBlow()) playSound(sndHit);
}

void oMagmaMan::touchCreature(oEnemy& creature) {
    // A giant takes the burn from him without being stunned, whereas the blob stuns giants too.
    scorch(creature, x, !creature.is<Giant>());
}

void oMagmaMan::touchBomb(oBomb& bomb) {
    if (bomb.picture != sBombArmed) bomb.lightShortFuse(rand(8, 12));
    bomb.xVel = rand(2, 4) * sign(facingToward(x, bomb.x));
    if (bomb.y < y) bomb.yVel = -rand(2, 4);
    bomb.leaveHand();
}

}  // namespace umberlok
