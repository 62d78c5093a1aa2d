/*
 * Holds the hopping shared by both kinds of spider, and the small spider with its hanging form. An
 * idle spider sets an alarm and waits in RECOVER; the alarm starts BOUNCE, in which it hops on
 * every landing until the player is out of range or it loses heart and idles again. Water breaks
 * the cycle for the small one.
 */
#include "creatures/cave/spider.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "pictures/creatures.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr double DROPPING_RANGE = 90;
constexpr double HUNTING_RANGE = 90;

}  // namespace

DEFINE_KIND(Spider, oEnemy);

// Into the wall, not away from it: that is how a spider gets over the top.
void Spider::pressAgainstWalls() {
    if (isCollisionRight(1)) xVel = 1;
    if (isCollisionLeft(1)) xVel = -1;
}

void Spider::bideTime() {
    alarm[POUNCES] = rand(5, 20);
    // Leaving IDLE at once matters: otherwise the alarm would be set anew each step and never go
    // off.
    status = RECOVER;
}

void Spider::hop(double fromX, int leastLift) {
    // A least lift of 2 gives a lift of 2 to 5.
    leapAtPlayer(*this, fromX, 2.5, rand(leastLift, leastLift + 3));
}

void Spider::perhapsLoseHeart() {
    if (!oneIn(4)) return;
    // Called right after a hop, this takes the new speed away again, one time in four.
    status = IDLE;
    xVel = yVel = 0;
}

bool isTimeToDrop(const oEnemy& spider) {
    // With the rock above it gone it drops, player or no player.
    if (!solidAt(spider.x, spider.y - CELL)) return true;
    const oPlayer1* player = thePlayer();
    return player && player->y > spider.y && std::abs(player->x - spider.centreX()) < 8 &&
           distanceBetween(spider, *player) < DROPPING_RANGE;
}

DEFINE_KIND(oSpider, Spider).picture(sSpiderFlip);

void oSpider::create() {
    Spider::create();
    type = "Spider";
    deathRow = DeathBy::Spider;
    myGrav = myGravNorm = 0.2;
    setCollisionBounds(1, 5, 15, 16);
}

void oSpider::step() {
    if (reactToWorld()) hunt();
    // The hunt may have destroyed it, so that is asked first. The status test lets the drowning
    // begin only once.
    if (!destroyed() && status != DROWNED && findAt<oWater>(centreX(), centreY())) drown();
}

void oSpider::hunt() {
    move();
    applyGravity();
    if (hp < 1 || isBuried()) {
        dieInBlood(KillOf::Spider, global.spiders);
        return;
    }

    pressAgainstWalls();
    if (status == IDLE) {
        bideTime();
    } else if (status == RECOVER) {
        if (isCollisionBottom(1)) xVel = 0;
    } else if (status == BOUNCE) {
        if (distanceTo<oPlayer1>(*this) >= HUNTING_RANGE) {
            status = IDLE;
        } else if (isCollisionBottom(1)) {
            hop(x + 8, 2);
            perhapsLoseHeart();
        }
    }
    if (isCollisionTop(1)) yVel = 1;
}

void oSpider::drown() {
    status = DROWNED;
    picture = sSpiderDrowning;
    // A pending pounce would put it back into BOUNCE while it drowns.
    alarm[POUNCES] = ALARM_IDLE;
    alarm[DROWNS] = 30;
    xVel = 0;
    yVel = 0.2;
    splash(x + 8, y);
}

void oSpider::onAlarm(int which) {
    if (which == DROWNS) {
        destroy();
        return;
    }
    status = BOUNCE;
    if (isCollisionBottom(1)) hop(x, 2);
}

void oSpider::animationEnd() {
    if (picture == sSpiderFlip) picture = sSpider;
}

DEFINE_KIND(oSpiderHang, oEnemy).picture(sSpiderHang);

void oSpiderHang::step() {
    if (!isInActiveZone()) return;
    if (hp < 1 || solidAt(x + 8, y + 4)) {
        countsAsKill = true;
        dieInBlood(KillOf::Spider, global.spiders);
    } else if (isTimeToDrop(*this)) {
        // The wounds go over to the spider that falls.
        spawn<oSpider>(x, y).hp = hp;
        destroy();
    }
}

}  // namespace umberlok
