/*
 * Drives a creature that hops at the player, as a small state machine run once a step. After
 * moving and falling, step either ends its life or passes the ground contact to act, which goes
 * from IDLE to BOUNCE to RECOVER and back. Kinds change it through wakes, hop, restTime and die.
 */
#include "creatures/lush/hopper.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/gait.h"

namespace umberlok {

DEFINE_KIND(Hopper, oEnemy);

void Hopper::create() {
    oEnemy::create();
    sitting = picture;
    myGrav = myGravNorm = 0.2;
    facing = randomFacing();
    swimming = findAt<oWater>(x, y);
    setCollisionBounds(4, 4, 12, 16);
}

void Hopper::step() {
    if (!reactToWorld()) return;
    move();
    applyGravity();
    if (hp < 1 || isBuried()) {
        die();
        destroy();
        return;
    }

    glanceOffWalls(*this);
    const bool onGround = isCollisionBottom(1);
    act(onGround);
    if (isCollisionTop(1)) yVel = 1;
    picture = onGround ? sitting : airborne;
}

void Hopper::act(bool onGround) {
    if (status == IDLE) {
        xVel = 0;
        // The countdown is an argument, so it runs on even while the player is far away.
        if (!wakes(!countDown(counter))) return;
        status = BOUNCE;
        playSound(call);
    } else if (!onGround) {
        // Tested before BOUNCE, so that hop runs only from the ground.
        status = RECOVER;
    } else if (status == BOUNCE) {
        hop();
    } else {
        status = IDLE;
        xVel = yVel = 0;
        counter = restTime();
    }
}

bool Hopper::wakes(bool rested) const {
    return rested && distanceTo<oPlayer1>(*this) < WAKING_RANGE;
}

void Hopper::hop() {
    leap(3, rand(2, 4));
}

int Hopper::restTime() const {
    return rand(10, 40);
}

void Hopper::leap(double xSpeed, double upSpeed) {
    leapAtPlayer(*this, x, xSpeed, upSpeed);
    facing = facingToward(0, xVel);
}

}  // namespace umberlok
