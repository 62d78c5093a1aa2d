/*
 * Runs the final boss as a state machine, together with the shock wave that digs his way down and
 * the object that opens the exit. Each step he moves first, taking a touching player along, then
 * looks for lava, and only then lets his state choose the next speeds. The usual round is a rest,
 * a hop, a drift toward the player, a hover and a slam, which ends in a rest or a conjuring. Lava
 * at his feet overrides every state, and lava over his head kills him. His death sets
 * global.olmecDead, which oFinalBoss waits for.
 */
#include "creatures/bosses/olmec.h"

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/creatures.h"
#include "world/doors.h"
#include "world/effects/psychic.h"
#include "world/terrain/blocks.h"
#include "world/terrain/digging.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"

namespace umberlok {
namespace {

constexpr int SIZE = 64;
constexpr int INSET = 2;  // of its probe box: what lies outside may be inside a wall
constexpr double TOP_FALLING_SPEED = 6;
constexpr double DRIFT_STEP = 0.25;
constexpr double TOP_DRIFT = 2;

}  // namespace

DEFINE_KIND(oOlmec, oSolid).picture(sOlmecStart1).fixed(false);
DEFINE_KIND(oOlmecSlam, Instance).picture(sOlmecSlam).depth(Depth::FRONT).meets(&oOlmecSlam::shatter);
DEFINE_KIND(oFinalBoss, Instance);

void oOlmec::create() {
    oSolid::create();
    type = "Olmec";
    invincible = true;
    setCollisionBounds(INSET, 0, SIZE - INSET, SIZE);
    animationSpeed = 0.4;
    takeView();
}

void oOlmec::step() {
    oPlayer1* player = thePlayer();
    if (!player) return;
    flyWith(*player);
    // This comes before act, so drowning takes over from whatever state he was in.
    if (findAt<oLava>(x + INSET, y + SIZE)) status = DROWNING;
    if (findAt<oLava>(x + INSET, y - 2)) {
        die();
        return;
    }
    carryPlayer = findIn<oPlayer1>(x, y - 2, x + SIZE, y + SIZE);
    act(*player);
    workOutOfRock();
}

// A player who touches it goes along with no regard for walls, which is how a rider gets crushed. They go by the pixels
// that it covers: by its speed they would sink into it a little with every hop.
void oOlmec::flyWith(oPlayer1& player) {
    // The player is looked for before the move, while the two are still in contact; carryPlayer
    // remembers what the last step found.
    const bool carries = carryPlayer || findIn<oPlayer1>(x - 1, y, x + SIZE + 2, y + SIZE - 2);
    const Point from{x, y};
    fly();
    if (!carries) return;
    player.x += x - from.x;
    player.y += y - from.y;
}

void oOlmec::fly() {
    move();
    // Gravity stops adding once the speed reaches the limit, so a slam that starts at 5 gains only
    // about five more pushes.
    if (yVel < TOP_FALLING_SPEED) yVel += myGrav;
    // Rock overhead is broken as the floor is, by a shock wave one cell above him. He is moved a
    // pixel clear and rebounds, so a rise of -4 becomes a fall of 3.2.
    if (isCollisionTop(1)) {
        spawn<oOlmecSlam>(x, y - CELL);
        ++y;
        if (yVel < 0) yVel *= -0.8;
    }
    if (isCollisionLeft(1)) {
        ++x;
        xVel = 0;
    }
    if (isCollisionRight(1)) {
        --x;
        xVel = 0;
    }
}

void oOlmec::die() {
    ++global.enemyKills[KillOf::Olmec];
    ++global.kills;
    global.olmecDead = true;
    destroy();
}

void oOlmec::act(const oPlayer1& player) {
    // At rest fly still adds gravity each step, and the speed would pile up if it were not cleared
    // here.
    if (status <= IDLE && isCollisionBottom(1)) yVel = 0;
    switch (status) {
        case START1: panView(); break;
        case START2: break;
        case IDLE:
            countDown(counter);
            if (counter == 0) status = BOUNCE;
            // The last drift may have ended while slowing down, so the next one is set to gather
            // speed again.
            toggle = true;
            break;
        case BOUNCE: hop(); break;
        case RECOVER: stalk(player); break;
        case PREPARE:
            if (countDown(counter)) break;
            status = SLAM;
            slammed = false;
            yVel = 5;
            myGrav = GRAVITY;
            break;
        case SLAM: slam(player); break;
        case CREATE: conjure(); break;
        case DROWNING: drown(); break;
    }
}

void oOlmec::hop() {
    // The state lasts two steps or more: one gives the upward speed, and the hop counts as begun
    // only when a later step finds him off the ground.
    if (isCollisionBottom(1)) {
        yVel = -4;
        return;
    }
    status = RECOVER;
    counter = 10;
    playSound(sndBigJump);
}

void oOlmec::stalk(const oPlayer1& player) {
    if (isCollisionBottom(1)) {
        playSound(sndThump);
        stopFor(IDLE, rand(40, 100));
        return;
    }
    drift(player);
    // It overshoots when it is drifting fast to the left, but never to the right.
    const bool isOverPrey = player.y > y && std::abs(player.x - (x + SIZE / 2.0)) < SIZE / 2.0 && xVel > -1;
    // While the player is inactive, as in the introduction, he does not aim but slams as soon as
    // his rise is spent, about twenty steps after a hop at -4.
    if (isOverPrey || (!player.active && yVel >= 0)) {
        stopFor(PREPARE, 20);
        // Without gravity he hangs still until PREPARE runs out and gives it back.
        myGrav = 0;
    }
}

// Once it is well off the ground it swings toward the player, faster and then slower again.
void oOlmec::drift(const oPlayer1& player) {
    if (countDown(counter)) {
        if (counter > 0) return;
        // This happens once, on the step that brings the counter to zero. With the player within
        // his width the speed stays zero and he goes straight up and down.
        xVel = player.x < x ? -DRIFT_STEP : player.x > x + SIZE ? DRIFT_STEP : 0;
    } else if (xVel != 0) {
        // In quarters the speed climbs from 0.25 to 2, toggle flips, and it falls back to exactly
        // zero, where the drift ends.
        xVel += std::copysign(DRIFT_STEP, toggle ? xVel : -xVel);
        if (std::abs(xVel) >= TOP_DRIFT) toggle = !toggle;
    }
}

void oOlmec::slam(const oPlayer1& player) {
    // This drops what step has just found in its wider box, so from the next step on only the
    // closer test in flyWith carries the player down.
    carryPlayer = false;
    if (!isCollisionBottom(1)) return;
    // The first landing makes the wave and stays in SLAM. If the floor breaks he falls on, and he
    // stops at the next ground without a second wave.
    if (!slammed) {
        slammed = true;
        spawn<oOlmecSlam>(x, y + SIZE);
        scrShake(5);
        return;
    }
    // CREATE does not wait: it conjures on the next step and leaves the 60 for the rest that
    // follows.
    stopFor(oneIn(2) || !player.active ? IDLE : CREATE, 60);
    // A crushed player is inactive too, but is not waiting for the fight to begin.
    if (!player.active && !player.dead) alarm[FIGHT_BEGINS] = 50;
}

void oOlmec::conjure() {
    for (int i = 0; i < 6; ++i) spawn<oPsychicCreate2>(scattered(x + 32, y + 14, 32));
    for (int i = 0; i < 3; ++i) spawn<oYellowBall>(x + 32, y + 16);
    playSound(sndPsychic);
    status = IDLE;
}

void oOlmec::drown() {
    // Fly would add gravity to the sinking speed, so it is turned off and he goes down a tenth of
    // a pixel a step.
    myGrav = xVel = 0;
    yVel = 0.1;
    scrShake(10);
    if (!SS_IsSoundPlaying(sndFlame)) playSound(sndFlame);
}

void oOlmec::workOutOfRock() {
    if (isCollisionTop(1)) yVel = 1;
    if (isCollisionLeft(1) || isCollisionRight(1)) xVel = -xVel;
    if (isCollisionSolid()) y -= 2;
}

void oOlmec::stopFor(State next, int frames) {
    status = next;
    counter = frames;
    xVel = yVel = 0;
}

void oOlmecSlam::create() {
    playSound(sndSlam);
    alarm[FADES] = 1;
}

void oOlmecSlam::shatter(oSolid& block) {
    // The boss is an oSolid too, and this list keeps his own wave from breaking him.
    if (!block.is<oTemple>() && !block.is<oBlock>() && !block.is<oPushBlock>()) return;
    removeTrimAbove(block);
    block.cleanDeath = false;
    block.destroy();
}

void oFinalBoss::create() {
    global.olmecDead = global.doorOpen = false;
}

void oFinalBoss::step() {
    // The doorOpen flag makes the rest happen only once.
    if (!global.olmecDead || global.doorOpen) return;
    global.doorOpen = true;
    destroyAll<oEntrance>();
    spawn<oXEnd>(EXIT);
    // The exit needs ground under it, and his slams may have broken it: a block is put there if
    // none is left, and either way it is made invincible.
    oSolid* doorstep = findAt<oSolid>(EXIT.x, EXIT.y + CELL);
    (doorstep ? *doorstep : spawn<oTemple>(EXIT.x, EXIT.y + CELL)).invincible = true;
    playSound(sndThump);
}

}  // namespace umberlok
