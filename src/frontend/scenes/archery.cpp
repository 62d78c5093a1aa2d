/*
 * Moves the targets, bats and balls of the moon room and turns hits into points. Points go through
 * score into the baskets of the oMoonRoom, and are dropped if there is none. The room's clock in
 * turn makes things harder: targets sway from 30 seconds left, and bats sway and new ones come as
 * UFOs from 20. A ball through the hoop also sets the alarm that starts that clock.
 */
#include "frontend/scenes/archery.h"

#include <cmath>

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/enemy.h"
#include "creatures/ice/ufo.h"
#include "frontend/scenes/challenges.h"
#include "pictures/creatures.h"
#include "pictures/items.h"
#include "pictures/scenes.h"
#include "world/effects/particles.h"
#include "world/items/arrow.h"

namespace umberlok {
namespace {

constexpr int UP = -1;
constexpr int DOWN = 1;
constexpr double TOP_OF_RANGE = 64;
constexpr double FOOT_OF_RANGE = 160;
constexpr double MIDDLE_LANE = 208;
constexpr double FAR_LANE = 256;
constexpr int TARGETS_SWAY_FROM = 30;  // seconds left
constexpr int UFOS_FROM = 20;

bool clockIsDownTo(int seconds) {
    const auto* challenge = first<oMoonRoom>();
    // Stays true after the end, when the timer is -1, and is false without a moon room.
    return challenge && challenge->timer <= seconds;
}

void score(int points) {
    if (auto* challenge = first<oMoonRoom>()) challenge->baskets += points;
}

bool isAtEndOfRange(double y, int dir) {
    // Only the end being approached is tested. A new bat at -64 flying down is already past the
    // top, and must not turn there.
    return dir == UP ? y <= TOP_OF_RANGE : y >= FOOT_OF_RANGE;
}

// Moves a sway on by a frame, and tells how far out it is: from 0 to 1.
double sway(double& phase) {
    // The phase grows by 0.01 a frame, so a swing out and back takes about 314 frames.
    const double reach = std::abs(std::sin(phase));
    phase += 0.01;
    return reach;
}

int pointsForMissing(int pixels) {
    // A miss of 2 pixels gives 5 points, 5 pixels give 3, 10 give 2 and 11 give 1.
    if (pixels <= 2) return 5;
    if (pixels <= 6) return 3;
    return pixels <= 10 ? 2 : 1;
}

}  // namespace

DEFINE_KIND(oTarget, Instance).picture(sTarget).depth(Depth::CREATURE).meets(&oTarget::takeArrow);
DEFINE_KIND(oBatTarget, Instance)
    .picture(sBatLeft)
    .depth(Depth::CREATURE)
    .meets(&oBatTarget::takeArrow)
    .meets(&oBatTarget::touchPlayer);
DEFINE_KIND(oBasketball, oItem).picture(sBasketball);
DEFINE_KIND(oBasket, Instance).picture(sBasket).depth(Depth::FOREMOST);
DEFINE_KIND(oRim, Instance).picture(sRim).visible(false);
DEFINE_KIND(oRimDeflect, Instance).picture(sRimDeflect).visible(false);

void oTarget::create() {
    dir = rand(0, 1) == 0 ? UP : DOWN;
    hard = x > MIDDLE_LANE;
}

void oTarget::step() {
    if (!dying) {
        bob();
        // Swings between 240 and 176. The speed does not change with it, since hard was settled on
        // creation.
        if (clockIsDownTo(TARGETS_SWAY_FROM)) x = 240 - 64 * sway(xDiff);
    } else if (!countDown(life)) {
        life = REST_FRAMES;
        dying = false;
    }
}

void oTarget::bob() {
    y += hard ? 2 * dir : dir;
    // Turns on the 65th frame of a leg, or sooner at an end of the range. As moveOff starts at 32,
    // the first leg lasts at most 33 frames.
    if (++moveOff <= 64 && !isAtEndOfRange(y, dir)) return;
    dir = -dir;
    moveOff = 0;
}

// The arrow stays stuck while the target rests, and dying keeps it from scoring again meanwhile.
// It is removed in the last frames of the rest, or the target would wake with the arrow still in
// it and count it once more.
void oTarget::takeArrow(oArrow& arrow) {
    arrow.xVel = arrow.yVel = 0;
    if (!dying) {
        dying = true;
        const int points = pointsForMissing(std::abs(toPixel(arrow.y - y)));
        score(points);
        if (points == pointsForMissing(0)) playSound(sndCoin);
        playSound(sndHit);
    }
    if (life <= 2) arrow.destroy();
}

void oBatTarget::create() {
    animationSpeed = 0.5;
    xMid = x;
    // The lanes are told apart by exact x, so bats must be spawned on those very values. Any other
    // x, such as a lane shifted by a stomp, gives 1.
    difficulty = x == MIDDLE_LANE ? 2 : x == FAR_LANE ? 4 : 1;
    // Decided once, on creation: a bat already in the air at 20 seconds stays a bat, though it
    // begins to sway.
    if (!clockIsDownTo(UFOS_FROM)) return;
    difficulty += 2;
    picture = sUFO;
}

void oBatTarget::step() {
    y += dir * difficulty;
    if (isAtEndOfRange(y, dir)) dir = -dir;
    // A newcomer does not sway until it has come down into the range.
    if (clockIsDownTo(UFOS_FROM) && y > TOP_OF_RANGE) x = xMid - 32 * sway(xDiff);
}

void oBatTarget::takeArrow(oArrow& arrow) {
    arrow.destroy();
    // The next one starts from the lane, not from where this one had swayed to.
    fall(xMid);
    if (picture == sUFO) {
        spawn<oUFOCrash>(x, y);
    } else {
        scrCreateBlood(x + 8, y + 8, 3);
    }
}

void oBatTarget::touchPlayer(oPlayer1& player) {
    if (std::abs(player.x - (x + 8)) > 12) return;
    if (!player.dead && player.isInAir() && player.y < y + 8 && !player.swimming) {
        // The faster the fall, the higher the bounce: a speed of 10 gives -8.
        player.yVel = -6 - 0.2 * player.yVel;
        fall(x);  // so a stomp in mid-sway shifts the lane
        scrCreateBlood(x + 8, y + 8, 3);
    } else if (player.invincible == 0) {
        hurtByTouch(player, x, 1);
        scrCreateBlood(x + 4, y + 4, 1);
    }
}

// Every kill goes through here, which pays out and sends the replacement in from above the screen.
void oBatTarget::fall(double nextLaneX) {
    playSound(sndHit);
    playSound(sndCoin);
    score(difficulty);
    spawn<oBatTarget>(nextLaneX, -64);
    destroy();
}

void oBasketball::create() {
    oItem::create();
    type = "Basketball";
    bounceFactor = 0.7;
    frictionFactor = 0.6;
}

void oBasketball::step() {
    oItem::step();
    // A touch of the wall is remembered until the ball lands, so that the hoop can tell a shot off
    // the wall.
    if (colLeft || colRight) {
        wallBounce = true;
    } else if (colBot) {
        wallBounce = false;
    }
    rattleOffRim();
    dropThroughHoop();
    picture = held && solidAt(x, y + 6) ? sDribble : sBasketball;
}

void oBasketball::rattleOffRim() {
    // Each hit adds 10 to bounces and countDown wears it off, so a ball that keeps rattling
    // reaches 40 and drops past the ring. One already going in is left alone.
    if (!goingIn && bounces < 40 && findIn<oRimDeflect>(x - 1, y + 4, x + 1, y + 5)) {
        const double offCentre = x - (nearest<oRimDeflect>(x, y)->x + 8);
        yVel *= -0.8;
        // Far from the middle the ball is thrown outward, and close to it nudged inward. Between 4
        // and 7 pixels off it just bounces up, keeping its sideways speed.
        if (std::abs(offCentre) > 7) {
            xVel = offCentre < 0 ? -2 : 2;
            yVel = -0.5;
        } else if (std::abs(offCentre) < 4) {
            xVel = offCentre < 0 ? 1 : -0.2;
            yVel = -0.5;
        }
        bounces += 10;
    }
    countDown(bounces);
}

void oBasketball::dropThroughHoop() {
    if (!findAt<oRim>(x, y)) {
        goingIn = false;
        return;
    }
    const oPlayer1* player = thePlayer();
    const bool dunked = held && player && player->state == oPlayer1::FALLING;
    // goingIn holds until the ball has left the mouth, so one pass scores once. A ball on its way
    // up does not count unless a falling player holds it.
    if (goingIn || (yVel <= 0 && !dunked)) return;

    goingIn = true;
    xVel = yVel = 0;
    // Scored before leaveHand, while held still tells a dunk from a throw.
    score(held ? 1 : wallBounce ? 3 : 2);
    leaveHand();
    if (auto* basket = nearest<oBasket>(x, y)) basket->play(sBasketSwoosh, 1);
    // The room ignores this alarm once its clock has moved on from the full time.
    if (auto* challenge = first<oMoonRoom>()) challenge->alarm[oMoonRoom::START_CLOCK] = 20;
}

void oBasket::animationEnd() {
    picture = sBasket;
}

}  // namespace umberlok
