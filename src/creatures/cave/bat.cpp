#include "creatures/cave/bat.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "pictures/creatures.h"

namespace umberlok {
namespace {

constexpr double WAKING_RANGE = 90;
constexpr double CHASING_RANGE = 160;
constexpr double UP = 90;
constexpr double DOWN = 270;

}  // namespace

DEFINE_KIND(oBat, oEnemy).picture(sBatHang);

void oBat::create() {
    oEnemy::create();
    type = "Bat";
    deathRow = DeathBy::Bat;
    drawsBlood = true;
    flying = true;
    setCollisionBounds(2, 2, 14, 14);
}

void oBat::step() {
    if (!isInActiveZone()) return;
    move();
    if (hp < 1 || isBuried()) {
        bleed(centreX(), centreY(), 3);
        countKill(KillOf::Bat, global.bats);
        destroy();
        return;
    }

    const oPlayer1* player = thePlayer();
    const bool hasPrey = player && !player->swimming && !player->dead;
    if (status == HANG) {
        picture = sBatHang;
        if (hasPrey) watchFor(*player);
    } else if (hasPrey) {
        chase(*player);
    } else {
        returnToCeiling();
    }
}

void oBat::watchFor(const oPlayer1& prey) {
    const bool passesBelow = pointDistance(x + 8, y + 8, prey.x, prey.y) < WAKING_RANGE && prey.y > y + 16;
    if (!passesBelow && hasCeiling()) return;
    status = ATTACK;
    playSound(sndBat);
}

void oBat::chase(const oPlayer1& prey) {
    if (pointDistance(x + 8, y + 8, prey.x, prey.y) >= CHASING_RANGE) {
        returnToCeiling();
    } else if (!findAt<oWater>(x, y + 12) || prey.y < y) {
        const double heading = headingFor(prey);
        xVel = cosDegrees(heading);
        yVel = -sinDegrees(heading);
    }
    picture = prey.x < x + 8 ? sBatLeft : sBatRight;
}

// Straight at the prey, but along any wall, ceiling or floor that is in the way, and never down into water.
double oBat::headingFor(const oPlayer1& prey) const {
    const bool above = prey.y < y + 8;
    const bool below = prey.y > y + 8;
    double heading = pointDirection(x + 8, y + 8, prey.x, prey.y);
    if ((prey.x > x + 8 && isCollisionRight(1)) || (prey.x < x + 8 && isCollisionLeft(1))) heading = above ? UP : DOWN;
    if (std::abs(prey.x - x) > 8 && ((above && isCollisionTop(1)) || (below && isCollisionBottom(1)))) {
        heading = prey.x < x + 8 ? 180 : 0;
    }
    return heading > 180 && findAt<oWater>(x + 8, y + 16) ? UP : heading;
}

// It keeps its speed as it hangs, pressing against the rock.
void oBat::returnToCeiling() {
    if (hasCeiling()) {
        status = HANG;
    } else {
        xVel = 0;
        yVel = -1;
    }
}

}  // namespace umberlok
