/*
 * Makes a treasure beetle move in short darts with rests between. A dart sets a speed, friction
 * wears it down, and only at a standstill does the wait for the next dart run. Touching it pays
 * its value; being killed pays nothing.
 */
#include "creatures/cave/scarab.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "creatures/remains.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"

namespace umberlok {
namespace {

constexpr double SHYNESS = 64;

// A dart straight to the right goes 4, 3.5, 3 and so on down to 1, and then stops, as 0.5 is below
// the limit.
double slowed(double speed) {
    speed -= std::copysign(0.5, speed);
    return std::abs(speed) < 1 ? 0 : speed;
}

}  // namespace

DEFINE_KIND(oScarab, oEnemy).picture(sScarab);

void oScarab::create() {
    oEnemy::create();
    bloodless = true;
    value = global.levelType == LEVEL_CAVE ? 4000 : global.levelType == LEVEL_LUSH ? 8000 : 12000;
    counter = rand(10, 30);
    setCollisionBounds(4, 4, 12, 12);
}

void oScarab::step() {
    if (!isInActiveZone()) return;
    move();
    if (hp < 1 || isBuried()) {
        showerSparks(x, y, 3);
        destroy();
        return;
    }

    xVel = slowed(xVel);
    yVel = slowed(yVel);
    if (!isFasterThan(0)) {
        countDown(counter);
        if (counter == 0) dart();
    }
    bounceOffWalls();
}

void oScarab::dart() {
    const oPlayer1* player = thePlayer();
    const bool startled = player && pointDistance(x + 8, y + 8, player->x, player->y) < SHYNESS;
    // The direction runs from the player to the beetle, so it flees; otherwise any heading will
    // do.
    setCourse(*this, startled ? pointDirection(player->x, player->y, x + 8, y + 8) : rand(0, 360), 4);
    counter = rand(10, 30);
}

void oScarab::bounceOffWalls() {
    // Only the wall ahead is tested, or a beetle already leaving a wall would be turned back into
    // it.
    if (xVel > 0 ? isCollisionRight(1) : isCollisionLeft(1)) xVel = -xVel;
    if (yVel > 0 ? isCollisionBottom(1) : isCollisionTop(1)) yVel = -yVel;
}

void oScarab::touchPlayer(oPlayer1& /*player*/) {
    collectMoney(value);
    ++global.scarabs;
    playSound(sndCoin);
    destroy();
}

void oScarab::onDestroy() {
    oEnemy::onDestroy();
    for (int i = 0; i < 3; ++i) spawn<oFlareSpark>({x + rand(6, 10), y + rand(6, 10)});
}

}  // namespace umberlok
