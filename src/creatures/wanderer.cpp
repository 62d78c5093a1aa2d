/*
 * Moves a creature between rest and walk: hasRested() counts a rest down on the ground, setOff()
 * then draws a side, and a stroll lasts until chance or a missing floor calls pause().
 */
#include "creatures/wanderer.h"

#include "core/common.h"
#include "creatures/gait.h"

namespace umberlok {
namespace {

constexpr double WALKING_SPEED = 1.5;
constexpr int ODDS_OF_TIRING = 100;

}  // namespace

DEFINE_KIND(Wanderer, oEnemy);

void Wanderer::create() {
    oEnemy::create();
    setCollisionBounds(2, 0, 14, 16);
    facing = RIGHT;
    xVel = 2.5;
}

void Wanderer::onAlarm(int which) {
    if (which == FEELS_BLOWS_AGAIN) whipped = 0;
}

bool Wanderer::noticesBlow() {
    if (whipped != 0) return false;
    // One flag and one alarm make the gap: a second blow 4 frames later is refused, and does not
    // push the alarm back.
    whipped = 1;
    alarm[FEELS_BLOWS_AGAIN] = 10;
    return true;
}

bool Wanderer::hasRested() {
    if (yVel < 0 && colTop) yVel = 0;
    if (colBot) countDown(counter);
    return counter < 1;
}

void Wanderer::setOff() {
    facing = randomFacing();
    status = WALK;
}

void Wanderer::pause() {
    status = IDLE;
    startRest(*this);
}

void Wanderer::turnAtWalls() {
    if (colLeft || colRight) facing = opposite(facing);
}

void Wanderer::stroll() {
    turnAtWalls();
    pace();
    if (oneIn(ODDS_OF_TIRING)) pause();
}

void Wanderer::strollOnGround() {
    turnAtWalls();
    // In the air xVel is left as it was.
    if (!colBot) return;
    if (oneIn(ODDS_OF_TIRING)) {
        pause();
    } else {
        pace();
    }
}

void Wanderer::pace() {
    xVel = WALKING_SPEED * sign(facing);
    if (!hasFloorBeside(*this, facing)) pause();
}

}  // namespace umberlok
