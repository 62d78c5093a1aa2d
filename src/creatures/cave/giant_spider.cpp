/*
 * Drives the giant spider and the hanging form she drops from. On the ground she pauses, and then
 * an alarm sends her pouncing, or a spent squirt timer makes her spit; a low passage forces her to
 * crawl. Her step moves her first, checks for death, presses her against walls and only then runs
 * the state. Both forms die through the same burst.
 */
#include "creatures/cave/giant_spider.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/remains.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/effects/web.h"
#include "world/items/equipment.h"

namespace umberlok {
namespace {

constexpr int FULL_LIFE = 10;
constexpr int HIT_COOLDOWN = 10;
constexpr int SPITTING_FRAME = 5;
constexpr double HUNTING_RANGE = 120;

bool isNearView(const oEnemy& spider) {
    return view().contains(spider.x, spider.y, 32, 0);
}

void burst(oEnemy& spider) {
    const Point belly{spider.x + 16, spider.y + 24};
    spillBigGems(belly.x, belly.y, rand(1, 3));
    spawnFree<oPaste>(belly.x, belly.y);
    spider.bleed(belly.x, belly.y, 4);
    // The gems and the paste come out whether or not the death counts.
    if (spider.countsAsKill) recordKill(KillOf::GiantSpider, global.giantspiders);
    spider.destroy();
}

}  // namespace

DEFINE_KIND(oGiantSpider, Spider).picture(sGiantSpiderFlip);

void oGiantSpider::create() {
    Spider::create();
    type = "Giant Spider";
    deathRow = DeathBy::GiantSpider;
    hp = FULL_LIFE;
    myGrav = myGravNorm = 0.3;
    animationSpeed = 0.8;
    // She starts with the cooldown running, so the first blows from the front do nothing.
    whipped = HIT_COOLDOWN;
    squirtTimer = rand(100, 1000);
    setCollisionBounds(2, 16, 30, 32);
    playSound(sndGiantSpider);
}

void oGiantSpider::step() {
    // Away from the view she stands still and her timers wait as well.
    if (!isNearView(*this)) return;
    move();
    applyGravity();
    countDown(whipped);
    countDown(squirtTimer);
    // One point in the middle of her collision box decides whether she is buried.
    if (hp < 1 || solidAt(x + 16, y + 24)) {
        burst(*this);
        return;
    }

    pressAgainstWalls();
    if (status != CRAWL && isSqueezed()) {
        const oPlayer1* player = thePlayer();
        status = CRAWL;
        // With no player about she sets off to the right.
        xVel = player && player->x < x + 16 ? -1 : 1;
    }
    // The state must come after pressAgainstWalls, which drives her into a wall: crawl then
    // overrides that speed and turns her back.
    act();
    if (isCollisionTop(1)) yVel = 1;
}

void oGiantSpider::act() {
    switch (status) {
        case IDLE: pause(); break;
        case BOUNCE: pounce(); break;
        case CRAWL: crawl(); break;
        case SQUIRT: squirt(); break;
        default:
            if (isCollisionBottom(1)) xVel = 0;
    }
}

void oGiantSpider::pause() {
    if (picture != sGiantSpiderFlip) picture = sGiantSpider;
    bideTime();
    // Replaces the RECOVER that bideTime has just set. The pounce alarm is left running, and
    // onAlarm ignores it while she spits.
    if (squirtTimer == 0) status = SQUIRT;
}

void oGiantSpider::pounce() {
    if (distanceTo<oPlayer1>(*this) >= HUNTING_RANGE) {
        status = IDLE;
    } else if (isCollisionBottom(1)) {
        picture = sGiantSpider;
        hop(x + 16, 3);
        playSound(sndSpiderJump);
        // This follows the hop because it may cancel it by clearing both speeds.
        perhapsLoseHeart();
    } else {
        picture = sGiantSpiderJump;
    }
}

void oGiantSpider::crawl() {
    picture = sGiantSpiderCrawl;
    if (!isSqueezed()) status = IDLE;
    if (isCollisionRight(1)) xVel = -1;
    if (isCollisionLeft(1)) xVel = 1;
}

void oGiantSpider::squirt() {
    picture = sGiantSpiderSquirt;
    // She spits from the fifth frame on, and resetting the timer prevents a second web in the same
    // animation. The state ends in animationEnd.
    if (frame < SPITTING_FRAME || squirtTimer > 0) return;
    spawn<oWebBall>(x + 16, y + 16);
    squirtTimer = rand(100, 1000);
}

void oGiantSpider::onAlarm(int /*which*/) {
    if (picture == sGiantSpiderSquirt) return;
    status = BOUNCE;
    picture = sGiantSpiderJump;
    // In the air she only becomes ready to pounce, and hops when she lands.
    if (!isCollisionBottom(1)) return;
    picture = sGiantSpider;
    hop(x + 16, 2);
}

void oGiantSpider::animationEnd() {
    if (picture == sGiantSpiderFlip) {
        play(sGiantSpider, 0.4);
    } else if (picture == sGiantSpiderSquirt) {
        status = IDLE;
        animationSpeed = 0.4;
    }
}

// One life a blow, whatever the weapon. The back swing is under no such limit.
void oGiantSpider::takeFrontHit(oWhip& /*hit*/) {
    if (whipped > 0) return;
    --hp;
    whipped = HIT_COOLDOWN;
    spawn<oBlood>(x + 16, y + 24);
    playSound(sndHit);
}

void oGiantSpider::touchPlayer(oPlayer1& player) {
    // A player more than half her width from her middle is neither hurt nor able to stomp.
    if (std::abs(player.x - (x + 16)) > 16) return;
    if (isStompedBy(player, 16)) {
        takeStomp(player, stompDamage(player));
        bleed(x + 16, y + 24, 1);
    } else if (player.invincible == 0) {
        knockUp(player);
        hurtPlayer(player, 2);
    }
}

DEFINE_KIND(oGiantSpiderHang, oEnemy).picture(sGiantSpiderHang);

void oGiantSpiderHang::create() {
    oEnemy::create();
    hp = FULL_LIFE;
    spawn<oWeb>(x, y + CELL);
    spawn<oWeb>(x + CELL, y + CELL);
}

void oGiantSpiderHang::step() {
    if (!isNearView(*this)) return;
    if (hp < 1 || isBuried()) {
        burst(*this);
    } else if (hp < FULL_LIFE || isTimeToDrop(*this)) {
        // Her create gives a full life, so the wounds are carried over after the spawn.
        spawn<oGiantSpider>(x, y).hp = hp;
        destroy();
    }
}

}  // namespace umberlok
