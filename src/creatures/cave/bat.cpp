/*
 * Moves a bat between hanging and chasing. Each step it moves by the speed set the step before,
 * dies if it must, and then picks its next speed by its state and by whether there is prey in the
 * open. Without prey, or with prey too far off, a flying bat looks for rock overhead and hangs
 * there.
 */
#include "creatures/cave/bat.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "pictures/creatures.h"

namespace umberlok {
namespace {

constexpr double WAKING_RANGE = 90;
// Being wider than WAKING_RANGE, it keeps a bat that has just woken from giving up at once.
constexpr double CHASING_RANGE = 160;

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
        dieInBlood(KillOf::Bat, global.bats);
        return;
    }

    const oPlayer1* prey = preyInTheOpen();
    if (status == HANG) {
        picture = sBatHang;
        if (prey) watchFor(*prey);
    } else if (prey) {
        chase(*prey);
    } else {
        returnToCeiling();
    }
}

void oBat::watchFor(const oPlayer1& prey) {
    const bool passesBelow = pointDistance(x + 8, y + 8, prey.x, prey.y) < WAKING_RANGE && prey.y > y + 16;
    // A bat whose ceiling is gone takes off even if nobody passes.
    if (!passesBelow && hasCeiling()) return;
    status = ATTACK;
    playSound(sndBat);
}

void oBat::chase(const oPlayer1& prey) {
    if (pointDistance(x + 8, y + 8, prey.x, prey.y) >= CHASING_RANGE) {
        returnToCeiling();
    } else {
        flapToward(*this, prey, 1);
    }
    picture = prey.x < x + 8 ? sBatLeft : sBatRight;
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
