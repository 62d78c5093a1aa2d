/*
 * Moves a long fish that patrols level, chases a player who swims, and turns by playing a picture.
 * While status is TURN it does not swim; animationEnd then gives it a short PAUSE, after which
 * resumePatrol sends it on. The origin sits at the head, so a change of direction must also move
 * the origin from one end of the body to the other. Its mask is set anew from the picture at the
 * end of each step.
 */
#include "creatures/lush/mega_mouth.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/items/containers.h"

namespace umberlok {
namespace {

constexpr int BODY_LENGTH = 48;

}  // namespace

DEFINE_KIND(oJaws, Swimmer).picture(sJawsLeft);

void oJaws::create() {
    Swimmer::create();
    type = "Mega Mouth";
    deathRow = DeathBy::MegaMouth;
    hp = 40;
    canPickUp = false;
    dir = 180;
    setCollisionBounds(0, 0, 48, 32);
}

void oJaws::step() {
    // Too far out of view it stands still altogether, and loses no breath either.
    if (!view().contains(x, y, BODY_LENGTH)) return;
    // With its full 40 hit points it lasts 40 such steps out of water.
    if (!findAt<oWater>(x + 8, y + 16)) --hp;  // its life is its breath too
    if (hp < 1) {
        die();
        return;
    }

    if (status == IDLE) {
        patrol();
    } else if (status == ATTACK) {
        attack();
    } else if (status == PAUSE && !countDown(counter)) {
        resumePatrol();
    }
    if (!countDown(bubbleTimer)) {
        spawn<oBubble>(x, y + 16);
        bubbleTimer = 40;
    }
    if (picture == sJawsLeft) setCollisionBounds(0, 0, CELL + BODY_LENGTH, 32);
    if (picture == sJawsRight) setCollisionBounds(-BODY_LENGTH, 0, CELL, 32);
}

void oJaws::die() {
    countKill(KillOf::MegaMouth, global.megamouths);
    const Point wound{x + 22 + rand(0, 4), y + 14 + rand(0, 4)};
    bleed(wound.x, wound.y, 4);
    for (int i = 0; i < 4; ++i) spawn<oBone>({x + 22 + rand(0, 4), y + 14 + rand(0, 6)});
    for (int i = 0; i < 4; ++i) {
        auto& crate = spawn<oCrate>(x + 16, y + 16);
        crate.xVel = randSpread(3);
        crate.yVel = -rand(1, 2);
    }
    destroy();
}

void oJaws::patrol() {
    // Looks 2 ahead of the head, which is 16 wide: x - 2 on the left, x + 18 on the right.
    if (isOpenWater(headsLeft() ? x - 2 : x + 18, y + 16)) {
        moveTo(headsLeft() ? -2 : 2, 0);
    } else if (!headsLeft()) {
        tryTurningLeft();
    } else if (!findIn<oSolid>(x + 16, y, x + 48, y + 32)) {
        turnRight();
    }
    if (!isCollisionBottom(2)) ++y;
    if (swimmingPrey()) status = ATTACK;
}

void oJaws::attack() {
    const oPlayer1* prey = swimmingPrey();
    if (!prey) {
        resumePatrol();
        return;
    }
    // While a turn picture still plays, it keeps the level heading that the turn gave it.
    if (picture == sJawsLeft || picture == sJawsRight) dir = pointDirection(x + 8, y + 16, prey->x, prey->y - 8);
    if (prey->x < x + 8) {
        // If there is no room to turn, it goes on below with the heading it has.
        if (picture == sJawsRight && tryTurningLeft()) return;
    } else if (picture == sJawsLeft && !solidAt(x - 2, y + 16)) {
        turnRight();
        return;
    }
    // The sine is subtracted because y grows downward: at 90 degrees it looks at y - 1.
    if (isOpenWater(x + cosDegrees(dir), y - sinDegrees(dir))) swimOn(3);
}

void oJaws::resumePatrol() {
    status = IDLE;
    // The chase may have left a slanted heading.
    dir = headsLeft() ? 180 : 0;
}

// The turn pictures have their origin at the left end, so the origin changes ends before a left turn and after a right
// one.
bool oJaws::tryTurningLeft() {
    if (findIn<oSolid>(x - 32, y, x, y + 32)) return false;
    status = TURN;
    dir = 180;
    // Heading right with its origin at 100, it covers 52 to 116. The new origin, 52, is the left
    // end of that same span.
    x -= BODY_LENGTH;
    play(sJawsTurnL, animationSpeed);
    return true;
}

void oJaws::turnRight() {
    status = TURN;
    dir = 0;
    play(sJawsTurnR, animationSpeed);
}

void oJaws::animationEnd() {
    // The picture is tested and not the status, since patrol can set ATTACK over a TURN that has
    // just begun.
    if (picture != sJawsTurnL && picture != sJawsTurnR) return;
    if (picture == sJawsTurnR) x += BODY_LENGTH;
    picture = picture == sJawsTurnR ? sJawsRight : sJawsLeft;
    status = PAUSE;
    counter = 40;
}

void oJaws::draw() {
    drawSelf();
    const auto byWounds = [this](Picture whole, Picture gashed, Picture torn) {
        // The body is whole from 20 hit points up, gashed from 10 to 19 and torn below 10.
        return hp < 10 ? torn : hp < 20 ? gashed : whole;
    };
    if (picture == sJawsLeft) {
        drawPicture(byWounds(sJawsBody1L, sJawsBody2L, sJawsBody3L), frame, x + CELL, y);
    } else if (picture == sJawsRight) {
        drawPicture(byWounds(sJawsBody1R, sJawsBody2R, sJawsBody3R), frame, x - BODY_LENGTH, y);
    }
}

}  // namespace umberlok
