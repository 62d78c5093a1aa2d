/*
 * Steers fish by a heading in degrees: they patrol their water, chase what swims, and pause when
 * the chase fails. act() runs the shared states IDLE, ATTACK and PAUSE, and the piranha adds
 * ATTACK_ENEMY for hunting other creatures. Chases end through giveUp(), and the pause it starts
 * ends with a level heading for the next patrol. A full step closes with showOrDryOut(), which may
 * destroy the fish, so work on the fish belongs before it.
 */
#include "creatures/lush/fish.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/cave/caveman.h"
#include "creatures/gait.h"
#include "creatures/ice/yeti.h"
#include "creatures/shop/shopkeeper.h"
#include "creatures/temple/hawkman.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/items/arrow.h"

namespace umberlok {
namespace {

constexpr double SENSING_RANGE = 90;
constexpr int FRAMES_BETWEEN_BITES = 10;

}  // namespace

DEFINE_KIND(Swimmer, oEnemy);

bool Swimmer::isOpenWater(double atX, double atY) {
    return findAt<oWater>(atX, atY) && !solidAt(atX, atY);
}

const oPlayer1* Swimmer::swimmingPrey() {
    const oPlayer1* player = thePlayer();
    return player && player->swimming && !player->dead ? player : nullptr;
}

void Swimmer::swimOn(double distance) {
    // y grows downward, so the sine is negated: at 90 degrees a stroke of 1 gives (0, -1),
    // straight up.
    moveTo(distance * cosDegrees(dir), -distance * sinDegrees(dir));
}

DEFINE_KIND(SmallFish, Swimmer);

void SmallFish::create() {
    Swimmer::create();
    setCollisionBounds(0, 0, 8, 8);
}

void SmallFish::act(Point eye, bool heedsTheDead) {
    const oPlayer1* player = thePlayer();
    const bool senses = player && player->swimming && pointDistance(eye.x, eye.y, player->x, player->y) < SENSING_RANGE;
    if (status == IDLE) {
        patrol();
        // senses is true only if there is a player, so player can be read here without another
        // null check.
        if (senses && (heedsTheDead || !player->dead)) status = ATTACK;
    } else if (status == PAUSE) {
        if (countDown(counter)) return;
        status = IDLE;
        // A chase can leave any angle in dir, but patrol() looks only to the left or right and
        // needs 0 or 180.
        dir = 180 * rand(0, 1);
    } else if (senses && !player->dead) {
        pursue(eye, {player->x, player->y});
    } else {
        giveUp();
    }
}

void SmallFish::patrol() {
    // Looks two pixels beyond the 8 pixel wide body: at x 40 it tests 38 or 50.
    if (isOpenWater(headsLeft() ? x - 2 : x + 10, y)) {
        swimOn(1);
    } else {
        dir = 180 - dir;
    }
}

void SmallFish::pursue(Point from, Point target) {
    dir = pointDirection(from.x, from.y, target.x, target.y) + randSpread(1);
    if (findAt<oWater>(x + cosDegrees(dir), y - sinDegrees(dir))) {
        swimOn(1);
    } else {
        giveUp();
    }
}

void SmallFish::giveUp() {
    status = PAUSE;
    counter = rand(20, 40);
}

void SmallFish::showOrDryOut(Picture left, Picture right) {
    picture = headsLeft() ? left : right;
    if (findAt<oWater>(x + 4, y + 4)) return;
    spawn<oFishBone>(x, y);
    destroy();
}

DEFINE_KIND(oPiranha, SmallFish).picture(sPiranhaLeft);

void oPiranha::create() {
    SmallFish::create();
    type = "Piranha";
    deathRow = DeathBy::Piranha;
    drawsBlood = true;
    dir = 180 * rand(0, 1);
}

void oPiranha::step() {
    if (!isInActiveZone()) return;
    if (hp < 1) {
        dieInBlood(KillOf::Piranha, global.piranhas);
        return;
    }

    if (status == PAUSE) canBite = true;
    if (status == ATTACK_ENEMY) {
        hunt();
    } else {
        // Read before act(), which may turn IDLE into ATTACK: a quarry found in that same step
        // still wins over the player. A piranha already after the player does not look for one.
        const bool patrolling = status == IDLE;
        act({x + 4, y + 4}, false);
        if (patrolling && findQuarry()) status = ATTACK_ENEMY;
    }
    if (!countDown(bubbleTimer)) {
        spawn<oBubble>(x, y);
        bubbleTimer = rand(30, 50);
    }
    showOrDryOut(sPiranhaLeft, sPiranhaRight);
}

// It has a mind for one creature only, the nearest of the first kind that has a live one, even if that stays ashore.
oEnemy* oPiranha::findQuarry() const {
    for (oEnemy* creature : std::initializer_list<oEnemy*>{nearest<oCaveman>(x, y), nearest<oShopkeeper>(x, y),
                                                           nearest<oHawkman>(x, y), nearest<oYeti>(x, y)}) {
        if (creature && creature->hp > 0) return creature->swimming ? creature : nullptr;
    }
    return nullptr;
}

void oPiranha::hunt() {
    oEnemy* quarry = findQuarry();
    if (!quarry) {
        giveUp();
        return;
    }
    pursue({x + 4, y + 4}, {quarry->x + 8, quarry->y + 8});
    // Measured from middle to middle after the stroke; at 4 pixels or more it has not reached the
    // quarry yet.
    if (pointDistance(x + 4, y + 4, quarry->x + 8, quarry->y + 8) >= 4) return;
    // Provokes the quarry even when no bite is due.
    quarry->status = Walker::ATTACK;
    if (!canBite) return;
    --quarry->hp;
    // A bite costs 1 hp, then the alarm holds back the next for 10 frames; a PAUSE lifts the wait
    // early.
    canBite = false;
    alarm[CAN_BITE_AGAIN] = FRAMES_BETWEEN_BITES;
    bleed(x + 4, y + 4, 1);
}

void oPiranha::onAlarm(int /*which*/) {
    canBite = true;
}

DEFINE_KIND(oDeadFish, SmallFish).picture(sDeadFishLeft);

void oDeadFish::create() {
    SmallFish::create();
    bloodless = true;
}

void oDeadFish::step() {
    if (!view().contains(x, y, 16, 0)) return;
    if (hp < 1) {
        for (int i = 0; i < 3; ++i) spawn<oBone>(x + 4, y + 4);
        // Enters the piranha's row of kills, but with a tally of its own.
        countKill(KillOf::Piranha, global.deadfish);
        destroy();
        return;
    }
    act({x, y}, true);
    showOrDryOut(sDeadFishLeft, sDeadFishRight);
}

}  // namespace umberlok
