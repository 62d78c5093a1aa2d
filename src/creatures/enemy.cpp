/*
 * Applies the world and the player to a creature. Each step first checks that it is near the view,
 * then runs the shared reactions in a fixed order and stops as soon as one destroys it. Traps,
 * whip and stomps all work through hp, and countsAsKill records whether the player is to be
 * credited, which countKill() reads at the end. Contact with the player goes through
 * touchPlayer(), which ends in a stomp or a hurt. The free functions at the end hold the parts of
 * that rule that need no creature.
 */
#include "creatures/enemy.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/impact.h"
#include "pictures/traps.h"
#include "world/effects/particles.h"
#include "world/items/melee.h"
#include "world/terrain/liquids.h"
#include "world/traps/spear_trap.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr int FRAMES_OF_FALL_PER_DAMAGE = 16;

int shoeFactor() {
    return global.hasSpikeShoes ? 3 : 1;
}

}  // namespace

DEFINE_KIND(oEnemy, Carryable)
    .depth(Depth::CREATURE)
    .meets(&oEnemy::takeFrontHit)
    .meets(&oEnemy::takeBackHit)
    .meets(&oEnemy::touchPlayer);

void oEnemy::create() {
    type = "NONE";
    heavy = true;
    animationSpeed = 0.5;
}

// Magma and flies stun whatever they hit. A kind that cannot lie stunned shakes it off before anyone can pick it up.
void oEnemy::beginStep() {
    if (status == STUNNED && !hasStunnedState()) status = dead ? DEAD : startingState();
}

void oEnemy::step() {
    active = isInActiveZone();
    if (!active) return;
    // The order counts. followHand() resets the depth and reactToWater() the gravity on every
    // step, so lava and spikes must come after them for their own values to hold.
    for (const auto react : {&oEnemy::followHand, &oEnemy::reactToWater, &oEnemy::burn, &oEnemy::reactToLava,
                             &oEnemy::reactToSpears, &oEnemy::reactToSpikes, &oEnemy::awaitSacrifice}) {
        (this->*react)();
        if (destroyed()) return;
    }
    if (status == STUNNED && isFasterThan(2)) strikeCreature(*this, Missile::TossedBody);
}

void oEnemy::leftRoom() {
    destroy();
}

void oEnemy::draw() {
    const bool mirrored = facing == RIGHT;
    // Flipping turns the picture about its left edge, so a mirrored one is drawn a cell further
    // right to cover the same place.
    drawPicture(picture, frame, mirrored ? x + CELL : x, y, {mirrored ? -1.0 : 1.0, yScale, angle, alpha, blend});
}

bool oEnemy::isInActiveZone() const {
    return view().contains(x, y, 20, 4);
}

bool oEnemy::reactToWorld() {
    oEnemy::step();
    return active && !destroyed();
}

void oEnemy::applyDrag() {
    // At rest copysign still takes off 0.1, and the snap to zero below undoes it. From 0.55 the
    // speed goes to 0.45 and so at once to 0.
    xVel -= std::copysign(0.1, xVel);
    if (std::abs(xVel) < 0.5) xVel = 0;
}

void oEnemy::riseOutOfSolid() {
    if (isCollisionSolid()) y -= 2;
}

void oEnemy::stun() {
    status = STUNNED;
    counter = stunTime;
    yVel = -6;
}

void oEnemy::followHand() {
    depth = held ? Depth::FRONT : Depth::CREATURE;
    if (!held) return;
    xVel = yVel = 0;
    const oPlayer1* player = thePlayer();
    if (player) {
        facing = player->facing;
        // Puts the middle of a 16 pixel body 4 pixels ahead of the player: at 100 facing left it
        // stands at 88, with its middle at 96; facing right at 96, with its middle at 104.
        x = player->x - (facing == LEFT ? 12 : 4);
        y = player->y - (player->isCrouching() ? 10 : 12);
    }
    // A creature that is no longer stunned or dead frees itself from the hand here.
    if (!player || !player->holdItem || !isDown()) leaveHand();
}

void oEnemy::reactToWater() {
    const bool wasSwimming = swimming;
    swimming = findAt<oWaterSwim>(centreX(), centreY());
    myGrav = swimming ? myGravWater : myGravNorm;
    if (!swimming) return;
    if (!wasSwimming) splash(centreX(), y);
    enterWater();
}

void oEnemy::burn() {
    if (countDown(burning) && oneIn(5)) spawn<oBurn>({x + rand(0, width()), y + rand(0, height())});
}

void oEnemy::reactToLava() {
    // The upper test comes first: once lava covers its top it is gone. Until then the branch below
    // lets it sink at 0.1 without gravity, and no kill is credited.
    if (findAt<oLava>(centreX(), y - 1)) {
        destroy();
    } else if (findAt<oLava>(centreX(), y + height() - 2)) {
        hp = 0;
        countsAsKill = false;
        burning = 1;
        myGrav = xVel = 0;
        yVel = 0.1;
        depth = Depth::IN_DOORWAY;
    }
}

void oEnemy::reactToSpears() {
    if (!findIn<oSpearsLeft>(x + 2, y + 2, x + 14, y + 14)) return;
    const oSpearsLeft& spears = *nearest<oSpearsLeft>(x, y);
    // A sturdy corpse is left alone, or each thrust would stun it and so turn DEAD back into
    // STUNNED.
    if (!spears.isThrusting() || (sturdy && hp <= 0)) return;
    hp -= 2;
    countsAsKill = false;
    if (sturdy) {
        stun();
        xVel = spears.x < x ? 4 : -4;
        animationSpeed = 0.5;
    }
    playSound(sndHit);
    bleed(centreX(), centreY(), sturdy ? 2 : 1);
}

void oEnemy::reactToSpikes() {
    // Only a fall faster than 2 impales, so walking over spikes does no harm. The 0.2 set below
    // keeps a body on them from being caught again on every step.
    auto* spikes = yVel > 2 ? findAt<oSpikes>(x + 8, y + 16) : nullptr;
    if (!spikes) return;
    if (!bloodless) spikes->picture = sSpikesBlood;
    if (hp > 0) {
        hp = 0;
        countsAsKill = false;
        bleed(centreX(), centreY(), 3);
        if (sturdy) status = DEAD;
    }
    myGrav = xVel = 0;
    yVel = 0.2;
}

void oEnemy::awaitSacrifice() {
    // A corpse is worth half: a favor of 1 counts as 0.5.
    if (isDown()) offering.await(*this, {x + 8, y + 8}, status == STUNNED ? favor : favor / 2);
}

void oEnemy::scrCheckCollisions() {
    setCollisionBounds(2, 6, 14, 16);
    if (colLeft || colRight) {
        // Moves one pixel out of the wall and returns at half speed, so 4 becomes -2. With contact
        // on both sides it goes left.
        x += colRight ? -1 : 1;
        xVel *= -0.5;
    }
    if (colBot) {
        // A fall of 6 bounces up at 3. Anything slower than 1 is stopped, or the bounces would
        // never quite end.
        if (yVel > 1) {
            yVel *= -0.5;
        } else if (std::abs(yVel) < 1) {
            yVel = 0;
        }
        slide();
    } else if (colTop) {
        ++y;
    }
}

void oEnemy::takeFrontHit(oWhip& hit) {
    takeHit(hit);
}

void oEnemy::takeBackHit(oWhipPre& hit) {
    takeHit(hit);
}

void oEnemy::takeHit(const MeleeHit& hit) {
    hp -= hit.damage;
    // Gives the player the credit back even if a trap had taken it away before.
    countsAsKill = true;
    if (bloodLeft > 0) {
        bleed(centreX(), centreY(), 1);
        if (hp < 0) --bloodLeft;
    }
    playSound(sndHit);
}

void oEnemy::countKill(KillOf::Creature row, int& tally) const {
    if (countsAsKill) recordKill(row, tally);
}

void oEnemy::dieInBlood(KillOf::Creature row, int& tally) {
    bleed(centreX(), centreY(), 3);
    countKill(row, tally);
    destroy();
}

void oEnemy::touchPlayer(oPlayer1& player) {
    if (std::abs(player.x - (x + 8)) > 12) return;
    // Tested before invincibility, so a player who has just been hurt can still stomp.
    if (isStompedBy(player)) {
        // The damage is worked out before takeStomp() runs, since rebound() clears the fall timer
        // it depends on.
        takeStomp(player, stompDamage(player));
    } else if (player.invincible == 0) {
        hurtPlayer(player, 1);
    }
}

// The player's speed is not asked, only being in the air and above the given height.
bool oEnemy::isStompedBy(const oPlayer1& player, double headHeight) const {
    return !player.dead && player.platformCharacterIs(oPlayer1::IN_AIR) && player.y < y + headHeight &&
           !player.swimming;
}

void oEnemy::takeStomp(oPlayer1& player, int damage) {
    rebound(player);
    hp -= damage;
    if (global.hasSpikeShoes) bleed(player.x, player.y + 8, 1);
}

void oEnemy::hurtPlayer(oPlayer1& player, int damage) const {
    hurtByTouch(player, x, damage, deathRow);
    if (drawsBlood) bleed(x + 4, y + 4, 1);
}

void oEnemy::knockUp(oPlayer1& player) const {
    if (player.y < y) player.yVel = -6;
}

void oEnemy::consumePlayer(oPlayer1& player, double dropSpeed) {
    // The death must be recorded while the player still counts as alive, before the life total is
    // overwritten.
    if (deathRow && !player.dead) loseLife(global.plife, *deathRow);
    global.plife = -99;
    global.drawHUD = false;
    player.visible = false;
    player.invincible = 9999;
    player.bounced = true;
    playSound(sndDie);

    Carryable* load = player.holdItem.get();
    if (!load) return;
    load->leaveHand();
    // When the load is this very creature it only leaves the hand and is not flung.
    if (load == this) return;
    load->xVel = dropSpeed;
    load->yVel = -4;
}

const oPlayer1* preyInTheOpen() {
    const oPlayer1* player = thePlayer();
    return player && !player->swimming && !player->dead ? player : nullptr;
}

void rebound(oPlayer1& player) {
    // A harder fall springs back higher: landing at 5 gives -7, landing at 10 gives -8.
    player.yVel = -6 - 0.2 * player.yVel;
    player.fallTimer = 0;
    playSound(sndHit);
}

void hurtByTouch(oPlayer1& player, double fromX, int damage, std::optional<DeathBy::Creature> cause) {
    player.blink = player.invincible = 30;
    player.xVel = player.x < fromX ? -6 : 6;
    if (cause) {
        loseLife(damage, *cause);
    } else if (global.plife > 0) {
        global.plife -= damage;
    }
    playSound(sndHurt);
}

int stompDamage(const oPlayer1& player) {
    // Whole-number division: a timer of 20 gives 20 / 16 + 1 = 2, or 6 with spike shoes. Even a
    // timer of 0 gives 1.
    return shoeFactor() * (player.fallTimer / FRAMES_OF_FALL_PER_DAMAGE + 1);
}

int roundedUpStompDamage(const oPlayer1& player) {
    // A timer of 20 gives 35 / 16 = 2, but 16 gives 1 where stompDamage() gives 2, and 0 gives 0.
    return shoeFactor() * ((player.fallTimer + FRAMES_OF_FALL_PER_DAMAGE - 1) / FRAMES_OF_FALL_PER_DAMAGE);
}

}  // namespace umberlok
