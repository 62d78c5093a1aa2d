/*
 * Runs a large boss through resting, walking, turning and attacking. Each step applies the shared
 * reactions, moves it, checks for death and only then lets it act. walk() chooses when to turn or
 * attack, and the end of the animation leads back out of either. Looks, attack, death and the
 * answer to blows come from the derived kind.
 */
#include "creatures/giant.h"

#include "core/common.h"
#include "core/player/player.h"
#include "world/effects/particles.h"
#include "world/items/melee.h"

namespace umberlok {
namespace {

constexpr double PLODDING_ANIMATION = 0.25;
constexpr int FRAMES_BETWEEN_TURNS = 30;
constexpr int FRAMES_BETWEEN_ATTACKS = 100;
constexpr int REST_AFTER_ATTACK = 30;
constexpr double HEAD_HEIGHT = 12;

}  // namespace

DEFINE_KIND(Giant, oEnemy);

void Giant::create() {
    oEnemy::create();
    setCollisionBounds(6, 0, 26, 32);
    canPickUp = false;
    facing = RIGHT;
    animationSpeed = PLODDING_ANIMATION;
}

void Giant::step() {
    oEnemy::step();
    if (destroyed() || !view().contains(x, y, 36, 0)) return;
    move();
    applyGravity();
    // Checked before act(), so a dying giant does not get in a last attack. die() need not destroy
    // it, as that follows here.
    if (hp < 1 || isBuried()) {
        die();
        destroy();
        return;
    }
    if (status != STUNNED && isCollisionBottom(1)) yVel = 0;
    countDown(attackTimer);
    countDown(whipped);
    act();
    riseOutOfSolid();
    // Only these two states set their picture on every step. Those for TURN and ATTACK are set
    // once by walk(), on entering the state.
    if (status == IDLE) picture = poses().standing[facing];
    if (status == WALK) picture = poses().walking[facing];
}

void Giant::act() {
    switch (status) {
        case IDLE:
            countDown(counter);
            if (counter <= 0) status = WALK;
            break;
        case WALK: walk(); break;
        case TURN: xVel = 0; break;
        case ATTACK: attack(); break;
        // Any other status, such as a stun, goes straight back to WALK.
        default: status = WALK;
    }
}

void Giant::walk() {
    countDown(counter);
    const oPlayer1* player = thePlayer();
    // Distance to the player, positive in front and negative behind: at x 100 facing left, a
    // player at 90 gives 26. Without a player it is 0, which makes both tests below false before
    // they reach the pointer.
    const double lead = player ? (player->x - (x + 16)) * sign(facing) : 0;
    const bool isStalked = lead < 0 && std::abs(player->y - (y + 32)) < 16;
    const bool seesPrey = lead > 0 && std::abs(player->y - (y + 16)) < 32;
    const bool isBlocked = facing == LEFT ? isCollisionLeft(1) : isCollisionRight(1);

    // The counter set on turning delays only the next turn toward a stalker; a wall turns it at
    // any time.
    if (isBlocked || (isStalked && counter == 0)) {
        status = TURN;
        picture = poses().turningAway[facing];
        counter = FRAMES_BETWEEN_TURNS;
    } else if (seesPrey && attackTimer == 0) {
        status = ATTACK;
        play(poses().attacking[facing], animationSpeed);
        xVel = 0;
    } else {
        xVel = sign(facing);
    }
}

void Giant::attack() {
    xVel = 0;
    animationSpeed = 0.5;
    // Renewed on every step of the attack, so the 100 steps of waiting begin when it ends.
    attackTimer = FRAMES_BETWEEN_ATTACKS;
    if (frame >= 7 && frame <= 12) unleash();
}

void Giant::animationEnd() {
    if (status == TURN) {
        // The facing changes only now, so the turning picture is chosen by the old side.
        facing = opposite(facing);
        status = WALK;
    } else if (status == ATTACK) {
        status = IDLE;
        counter = REST_AFTER_ATTACK;
        animationSpeed = PLODDING_ANIMATION;
    }
}

void Giant::touchPlayer(oPlayer1& player) {
    if (std::abs(player.x - (x + 16)) > 16) return;
    if (isStompedBy(player)) {
        countsAsKill = true;
        beStomped(player);
    } else if (player.invincible == 0) {
        knockUp(player);
        hurtPlayer(player, 2);
    }
}

// A back swing is left to the common rule, and so hurts it at any height and on every frame.
void Giant::takeFrontHit(oWhip& hit) {
    // Only a hit less than 12 pixels below its top counts, and for ten steps after one the next is
    // ignored.
    if (whipped != 0 || hit.y >= y + HEAD_HEIGHT) return;
    takeBlowToHead(hit);
    playSound(sndHit);
    whipped = 10;
}

void Giant::dropBones(double top) const {
    // The bones scatter about the middle of the body, between 14 and 18 pixels from its left.
    for (int i = 0; i < 4; ++i) spawn<oBone>({x + 14 + rand(0, 4), top + rand(0, 6)});
}

}  // namespace umberlok
