// Ladders, ledges, and the ways down from a floor.

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/character.h"
#include "core/player/gear.h"
#include "world/items/arrow.h"
#include "world/terrain/trees.h"

namespace umberlok {
namespace {

constexpr double climbAcc = 0.6;
constexpr double departLadderXVel = 4;
constexpr double departLadderYVel = -4;
constexpr int hangCountMax = 3;
constexpr int ARM_REACH = 9;
constexpr int HALF_CELL = CELL / 2;

const Instance* ladderOrTopAt(double x, double y) {
    if (const auto* ladder = findAt<oLadder>(x, y)) return ladder;
    return findAt<oLadderTop>(x, y);
}

// A null ladder is never lined up, so callers may use the pointer once this holds. With the
// ladder's centre at 108, x must lie between 104 and 112, both excluded.
bool isLinedUp(const Instance& climber, const Instance* ladder) {
    return ladder && std::abs(climber.x - (ladder->x + HALF_CELL)) < 4;
}

template <class Hold>
bool isAtHandHeight(double x, double centreY) {
    return findIn<Hold>(x, centreY - 6, x, centreY - 5);
}

}  // namespace

void oCharacter::climb() {
    if (state != CLIMBING) {
        countDown(ladderTimer);
        return;
    }
    closeCape();
    kJumped = false;
    // Renewed on every step of climbing, so the wait before another grab runs down only once the
    // character is off the ladder. A jump shortens it to 5.
    ladderTimer = 10;
    if (const auto* ladder = findAt<oLadder>(x, y)) x = ladder->x + HALF_CELL;
    if (kLeft || kRight) facing = kLeft ? LEFT : RIGHT;

    if (kUp || kDown) {
        const int way = kUp ? -1 : 1;
        // Looks 8 pixels ahead in the direction of travel. Where the ladder ends, a climber going
        // up gets no push but stays on, while one going down lets go.
        if (ladderOrTopAt(x, y + 8 * way)) {
            yAcc += climbAcc * way;
            if (alarm[CLIMBING_SOUND] <= 0) alarm[CLIMBING_SOUND] = 8;
        } else if (!kUp) {
            state = FALLING;
        }
        // Comes after the fall above, so that reaching a floor wins.
        if (!kUp && colBot) state = STANDING;
    }

    if (kJumpPressed && !whipping) {
        xVel = kLeft || kRight ? departLadderXVel * sign(facing) : 0;
        yAcc += departLadderYVel;
        ladderTimer = 5;
        beginJump(JUMPING);
    }
}

void oCharacter::tryLadderGrab() {
    if (ladderTimer > 0 || (!kUp && !kDown)) return;
    const bool atLadder = ladderOrTopAt(x, y);
    const bool reachesUp = kUp && (atLadder || (isInAir() && findAt<oLadder>(x, y - 8)));
    // Down takes hold only from a standstill with a ladder top just beneath the feet, so pressing
    // it at the foot of a ladder starts no climb.
    const bool stepsDown = kDown && atLadder && isOnGround() && xVel == 0 && findAt<oLadderTop>(x, y + 9);
    if (!reachesUp && !stepsDown) return;

    const oLadder* ladder = findMeeting<oLadder>(*this, x, y - 8);
    if (!isLinedUp(*this, ladder)) return;
    takeLadder(*ladder);
    if (!ladderOrTopAt(x, y)) y = ladder->y + 7;  // caught by its lower end
}

void oCharacter::takeLadder(const Instance& ladder) {
    x = ladder.x + HALF_CELL;
    makeActive();
    state = CLIMBING;
}

void oCharacter::tryHangGrab() {
    if (colTop || hangCount > 0 || y <= CELL || isOnGround()) return;
    if (hasHandhold(RIGHT) || hasHandhold(LEFT)) {
        beginHang();
        return;
    }
    // A stuck arrow serves as a peg with no button held. hang() still runs in this step, and lets
    // go unless a wall is within 2 pixels on the facing side.
    const bool passesArrow = state == FALLING && isAtHandHeight<oArrow>(x, y) && !findAt<oArrow>(x, y - ARM_REACH) &&
                             !findAt<oArrow>(x, y + ARM_REACH);
    // nearest has something to return here, since passesArrow has found an arrow.
    if (passesArrow && nearest<oArrow>(x, y - 5)->stuck) {
        state = HANGING;
        yVel = yAcc = grav = 0;
    }
}

bool oCharacter::hasHandhold(Facing side) const {
    if (!isHeld(side) || !touchesWall(side)) return false;
    const double handX = x + ARM_REACH * sign(side);
    if (!isAtHandHeight<oSolid>(handX, y)) return false;
    if ((global.hasGloves && yVel > 0) || isAtHandHeight<oTree>(handX, y)) return true;
    // Without gloves or a tree it has to be a ledge: nothing solid above the hand, and no floor
    // just under the feet.
    return !solidAt(handX, y - ARM_REACH) && !solidAt(x, y + ARM_REACH);
}

void oCharacter::beginHang() {
    state = HANGING;
    x = toPixel(x);
    y = snapped(y, HALF_CELL);
    // grav stays 0 for the hang; hang() restores it once it finds another state.
    yVel = yAcc = grav = 0;
}

void oCharacter::hang() {
    if (state != HANGING) {
        grav = gravNorm;
        return;
    }
    closeCape();
    kJumped = false;
    if (kJumpPressed && kDown) {
        // Gloves can catch a bare wall during a fall, so they need the longer wait to get clear.
        dropFromHang(global.hasGloves ? 10 : 5);
    } else if (kJumpPressed && isHeld(opposite(facing))) {
        dropFromHang(hangCountMax);
    } else if (kJumpPressed) {
        grav = gravNorm;
        state = JUMPING;
        // With the default initialJumpAcc this adds -4. If the wall check below then calls
        // dropFromHang, the sum is -5 and the wait becomes 4.
        yAcc += 2 * initialJumpAcc;
        x -= 2 * sign(facing);
        hangCount = hangCountMax;
    }
    // A jump has just left the wall, so it gets this little lift too: that is what clears the ledge.
    if (!(facing == LEFT ? isCollisionLeft(2) : isCollisionRight(2))) dropFromHang(4);
}

void oCharacter::dropFromHang(int framesUntilNextGrab) {
    // Restored before it is used below, so the lift is 1 and not the 0 of a hang.
    grav = gravNorm;
    state = FALLING;
    yAcc -= grav;
    hangCount = framesUntilNextGrab;
}

void oCharacter::duckOrDrop() {
    if (!kDown || !isOnGround() || whipping) return;
    if (colBot) {
        state = DUCKING;
        return;
    }
    if (!colPlatBot) return;
    fallTimer = 0;
    const Instance* ladder = findMeeting<oLadder>(*this, x, y + CELL);
    if (!ladder) ladder = findMeeting<oLadderTop>(*this, x, y + CELL);
    if (!ladder) {
        // One pixel takes the feet below the platform's top, and canLandOnPlatforms is false while
        // down is held, so the character falls through.
        ++y;
        state = FALLING;
        yAcc += grav;
    } else if (isLinedUp(*this, ladder)) {
        takeLadder(*ladder);
    }
}

void oCharacter::tryLowering(Point startOfStep) {
    if (state != DUCKING || std::abs(xVel) >= WALKING_SPEED || !isHeld(facing)) return;
    // True only on the last pixel of a floor: facing right at x = 100, there is ground below 100
    // but none below 101.
    if (!solidAt(x, y + 9) || solidAt(x + sign(facing), y + 9)) return;
    state = DUCKTOHANG;
    freeHandsForEdge();
    x = startOfStep.x;
    y = startOfStep.y;
    makeActive();
    grav = 0;
}

void oCharacter::finishLowering() {
    y += CELL;
    beginHang();
    makeActive();
    // A ladder just past the edge is taken instead, which replaces the hang that beginHang has set
    // up.
    if (const Instance* ladder = ladderOrTopAt(x + 8 * sign(facing), y)) {
        takeLadder(*ladder);
        return;
    }
    x += facing == LEFT ? -5 : 6;  // the box reaches a pixel further to the left than to the right
    // hang() looks for a wall on the facing side, so turning back towards the floor just left is
    // what keeps the hang from ending at once.
    facing = opposite(facing);
}

}  // namespace umberlok
