// The character's drive, its friction and the move that comes of them.

#include "core/common.h"
#include "core/input/buttons.h"
#include "core/physics/solid.h"
#include "core/player/character.h"
#include "core/player/gear.h"
#include "world/effects/web.h"
#include "world/items/ball_and_chain.h"

namespace umberlok {
namespace {

constexpr double runAcc = 3;
constexpr double xAccLimit = 9;
constexpr double RUNNING_SPEED = 6;
constexpr int FRAMES_TO_TURN = 2;  // so that a tap turns the character on the spot
constexpr int FRAMES_TO_RUN = 10;
constexpr int maxSlope = 4;

// These are shares of speed kept per frame, so a larger number means a longer slide. With the
// drive of 3, a factor of 0.6 would settle at 4.5, since (4.5 + 3) * 0.6 = 4.5.
constexpr double frictionRunningX = 0.6;
constexpr double frictionRunningFastX = 0.98;
constexpr double CLIMBING_FRICTION = 0.6;
constexpr double CRAWLING_FRICTION = 0.2;
constexpr double AIR_FRICTION = 0.8;
constexpr double ICE_FRICTION = 0.98;
constexpr double WEB_FRICTION = 0.2;
constexpr double GLIDING_FRICTION = 0.5;

}  // namespace

// The run button runs at once; holding attack does after a few steps.
void oCharacter::countRun() {
    const bool holdsRun = checkRun();
    const bool holdsAttack = kAttack && !whipping;
    runKey = holdsRun || holdsAttack;
    // Far beyond FRAMES_TO_RUN, so chooseFriction grants the fast run at once. Attack has to count
    // up to 10, and only while a direction is held, since standing still resets the count below.
    if (holdsRun) runHeld = 100;
    if (holdsAttack) ++runHeld;
    if (!runKey || (!kLeft && !kRight)) runHeld = 0;
}

void oCharacter::drive() {
    if (state == CLIMBING || state == HANGING) return;
    if (checkLeftReleased() && approximatelyZero(xVel)) xAcc -= 0.5;
    if (checkRightReleased() && approximatelyZero(xVel)) xAcc += 0.5;
    // Neither direction, or both at once, gives no drive and leaves the facing as it was.
    if (kLeft == kRight) return;

    const Facing way = kLeft ? LEFT : RIGHT;
    if (way == LEFT ? colSolidLeft : colSolidRight) {
        if (isOnGround() && state != DUCKING) {
            // Against a wall the character leans with 1 instead of 3, and pushTimer grows quickly
            // until accelerate caps it at 100.
            xAcc += sign(way);
            pushTimer += 10;
        }
    } else {
        // Stepping away from a push block is immediate, but only to the right.
        const bool underWay = (way == LEFT ? kLeftPushedSteps : kRightPushedSteps) > FRAMES_TO_TURN || colSolidLeft;
        // facing still holds the earlier direction here, as it is updated last. A character in
        // motion who turns round therefore gets no thrust on that frame, and gets it on the next.
        if (underWay && (facing == way || approximatelyZero(xVel))) xAcc += runAcc * sign(way);
    }
    facing = way;
}

void oCharacter::meetSurfaces() {
    // A platform carries the character only if they are not already inside it, so one can rise
    // through it from below.
    const bool hasFooting = colBot || (colPlatBot && !colPlat);
    // The test on yVel keeps a character who is still rising from being landed by ground they
    // brush past.
    if (hasFooting && isInAir() && yVel >= 0) {
        yVel = yAcc = 0;
        state = RUNNING;
    }
    if (hasFooting && !colPlat) yVel = 0;
    if (!hasFooting && isOnGround()) {
        state = FALLING;
        yAcc += grav;
        kJumped = true;
        if (global.hasGloves) hangCount = 5;
    }
    // A bump against the ceiling turns the rise into a fall at 30 percent: -10 becomes 3.
    if (colTop && state == JUMPING) yVel = std::abs(yVel * 0.3);
    if (touchesWall(facing)) xVel = 0;
}

// Later rules override earlier ones: posture first, then web or water, then ice, then parachute or
// cape. Reordering the blocks changes which one wins.
void oCharacter::chooseFriction() {
    const bool runsFast = runKey && isOnGround() && runHeld >= FRAMES_TO_RUN;
    const bool slides = state == DUCKING && !isCrouching();
    if (state == CLIMBING) {
        xFric = yFric = CLIMBING_FRICTION;
    } else if (runsFast || (slides && global.downToRun && (kLeft || kRight))) {
        // countRun clears runHeld when no direction is held, so after it a fast runner without
        // kLeft is going right.
        xVel += kLeft ? -0.1 : 0.1;
        xVelLimit = RUNNING_SPEED;
        xFric = frictionRunningFastX;
    } else if (state == DUCKING) {
        if (slides) xVel *= 0.8;
        xVelLimit = WALKING_SPEED;
        xFric = CRAWLING_FRICTION;
        animationSpeed = 0.8;
    } else {
        xFric = isInAir() ? AIR_FRICTION : frictionRunningX;
    }
    if (state != CLIMBING) chooseFrictionOfMedium();

    if (colIceBot && state != DUCKING && !global.hasSpikeShoes) {
        xFric = ICE_FRICTION;
        yFric = 1;
    }
    if (exists<oParachute>() || isCapeOpen()) yFric = GLIDING_FRICTION;
}

void oCharacter::chooseFrictionOfMedium() {
    // The web is tested before the water, so inside a web the swimming flag and the cape stay as
    // they are.
    if (findAt<oWeb>(x, y)) {
        xFric = yFric = WEB_FRICTION;
        fallTimer = 0;
    } else if (findAt<oWater>(x, y)) {
        closeCape();
        const bool submerged = findAt<oWater>(x, y - 9);
        // Sinking is braked hardest. Otherwise a character with water 9 pixels above them keeps
        // 0.9 of their speed, and one nearer the surface keeps all of it.
        yFric = state == FALLING && yVel > 0 ? 0.5 : submerged ? 0.9 : 1;
    } else {
        swimming = false;
        yFric = 1;
    }
}

void oCharacter::keepPace() {
    // In the air xVelLimit is left alone, so a jump taken at a run keeps the running limit.
    if (!isOnGround()) return;
    const bool pushing = state == RUNNING && ((kLeft && colLeft) || (kRight && colRight));
    pushTimer = pushing ? pushTimer + 1 : 0;
    if (!kJump && !kDown && !runKey) xVelLimit = WALKING_SPEED;
}

void oCharacter::accelerate() {
    pushTimer = std::min(pushTimer, 100);  // in the air too, where the push that it took off with goes on showing
    xVel = (xVel + std::clamp(xAcc, -xAccLimit, xAccLimit)) * xFric;
    yVel = (yVel + std::clamp(yAcc, -yAccLimit, yAccLimit)) * yFric;
    // The accelerations last one frame, so a lasting force such as the drive or gravity has to be
    // added again each time.
    xAcc = yAcc = 0;
}

// The ball acts as an anchor. Within the chain's length nothing happens; beyond it, speed that
// leads away is stopped, while speed toward the ball is left alone.
void oCharacter::tugAtBallAndChain() {
    const oBall* ball = first<oBall>();
    if (!ball || distanceBetween(*this, *ball) < oBall::CHAIN_LENGTH) return;
    const double across = ball->x - x;
    const double down = ball->y - y;
    if (xVel * across < 0 && std::abs(across) > oBall::CHAIN_LENGTH) xVel = 0;
    if (yVel < 0 && down > oBall::CHAIN_LENGTH) yVel = 0;
    // Goes on only for a character who is falling with the ball more than a chain's length above.
    if (yVel <= 0 || down >= -oBall::CHAIN_LENGTH) return;

    // Dangling from the ball, the character swings in under it.
    const Facing inward = facingToward(x, ball->x);
    if (std::abs(across) < 1) {
        x = ball->x;
    } else if (!isHeld(opposite(inward)) && xVel * across <= 0) {
        // A swing from rest starts at 1 toward the ball, and a drift of 4 away from it turns into
        // 1 toward it.
        xVel = xVel == 0 ? sign(inward) : xVel * -0.25;
    }
    yVel = 0;
    fallTimer = 0;
}

void oCharacter::limitSpeed() {
    // Tiny speeds become exactly 0, which the comparison in moveOverSteps relies on.
    xVel = approximatelyZero(xVel) ? 0 : std::clamp(xVel, -xVelLimit, xVelLimit);
    yVel = approximatelyZero(yVel) ? 0 : std::clamp(yVel, -yVelLimit, yVelLimit);
}

// A walker is lifted, moved and set down again, which takes them up any low step.
void oCharacter::moveOverSteps() {
    if (!isOnGround() || xVel == 0) {
        move();
        return;
    }
    const Point start{x, y};
    // One pixel more than the steepest step, and nothing under a ceiling. The same amount is added
    // to the downward move, so on flat ground the walker ends at the old height.
    const int lift = colTop ? 0 : maxSlope + 1;
    y -= lift;
    moveTo(xVel, yVel + lift);

    // The height gained is paid for in distance.
    const double covered = pointDistance(start.x, start.y, x, y);
    if (covered <= std::abs(xVelInteger)) return;
    // A speed of 6 that climbs 4 covers about 7.2, so the ratio is 6 / 7.2 * 0.9 = 0.75, and the
    // second try from the start goes 4 across.
    const double ratio = std::abs(xVelInteger) / covered * 0.9;
    x = start.x;
    y = start.y - lift;
    moveTo(toPixel(xVelInteger * ratio), toPixel(yVelInteger * ratio + lift));
}

}  // namespace umberlok
