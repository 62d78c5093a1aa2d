#include "creatures/wanderer.h"

#include "core/common.h"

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
    facing = rand(0, 1) == 0 ? LEFT : RIGHT;
    status = WALK;
}

void Wanderer::pause() {
    status = IDLE;
    counter = rand(20, 50);
    xVel = 0;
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
    if (!colBot) return;
    if (oneIn(ODDS_OF_TIRING)) {
        pause();
    } else {
        pace();
    }
}

void Wanderer::pace() {
    xVel = WALKING_SPEED * sign(facing);
    if (!solidAt(facing == LEFT ? x - 1 : x + 16, y + 16)) pause();
}

}  // namespace umberlok
