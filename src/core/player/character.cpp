/*
 * Runs one step of a character's movement and picks the picture and animation speed to go with it.
 * characterStepEvent samples the buttons, probes the surroundings once, then lets the rules for
 * walking, climbing, jumping and hanging change state and acceleration in a fixed order. Later
 * rules read what earlier ones wrote, while the contact flags go on describing the place where the
 * step began. The state history and the collision box are brought up to date near the end, ready
 * for the next step.
 */
#include "core/player/character.h"

#include "core/common.h"
#include "core/input/buttons.h"
#include "core/player/look.h"
#include "world/effects/particles.h"
#include "world/items/rope.h"
#include "world/terrain/ice.h"

namespace umberlok {
namespace {

constexpr double SPRINTING_SPEED = 4;
constexpr double runAnimSpeed = 0.1;
constexpr double climbAnimSpeed = 0.4;
constexpr int PUSH_SHOWS_AFTER = 20;

}  // namespace

DEFINE_KIND(oCharacter, Body);

void oCharacter::create() {
    setCollisionBounds(-5, -8, 5, 8);
}

void oCharacter::onAlarm(int which) {
    if (which == CLIMBING_SOUND) {
        playSound(climbSndToggle ? sndClimb1 : sndClimb2);
        climbSndToggle = !climbSndToggle;
    } else if (which == JETPACK_EXHAUST) {
        auto& spark = spawn<oFlareSpark>(scattered(x, y, 3));
        spark.yVel = rand(1, 3);
        spark.xVel = randSpread(3);
        playSound(sndJetpack);
    }
}

// Hanging and lowering over an edge belong to no group, so isOnGround and isInAir are both false
// for them.
bool oCharacter::platformCharacterIs(Group group) const {
    if (group == IN_AIR) return state == JUMPING || state == FALLING;
    if (group == ON_LADDER) return state == CLIMBING;
    return state == STANDING || state == RUNNING || state == DUCKING || state == LOOKING_UP;
}

void oCharacter::characterStepEvent() {
    // tryLowering puts the character back here when it starts over an edge.
    const Point start{x, y};
    readButtons();
    probeContacts();
    countRun();
    drive();
    climb();
    // Comes after climb(), so someone who has just let go of a ladder is already pulled down in
    // this step.
    if (isInAir()) yAcc += gravityIntensity;
    meetSurfaces();
    tryJump();
    holdJump();

    if (kUp && isOnGround() && !colLadder && xVel == 0 && xAcc == 0) state = LOOKING_UP;
    if (!kUp && state == LOOKING_UP) state = STANDING;
    tryHangGrab();
    // Counted between the grab test and hang(): a wait of 3 set in hang() bars the next three
    // steps, which see 3, 2 and 1.
    countDown(hangCount);
    hang();
    duckOrDrop();
    settleState();
    tryLadderGrab();

    chooseFriction();
    keepPace();
    tryLowering(start);
    accelerate();
    tugAtBallAndChain();
    limitSpeed();
    moveOverSteps();

    characterSprite();
    statePrevPrev = statePrev;
    statePrev = state;
    setAnimationSpeed();

    // A sprinter's box is a whole cell wide, which carries them over a gap of one cell.
    const int halfWidth = isOnGround() && std::abs(xVel) >= SPRINTING_SPEED ? 8 : 5;
    setCollisionBounds(-halfWidth, -8, halfWidth, 8);
}

void oCharacter::readButtons() {
    kLeft = checkLeft();
    kRight = checkRight();
    kLeftPushedSteps = kLeft ? kLeftPushedSteps + 1 : 0;
    kRightPushedSteps = kRight ? kRightPushedSteps + 1 : 0;
    kUp = checkUp();
    kDown = checkDown();

    // countDown stands first so that cantJump runs down even on busy steps. While jumping is
    // barred, a release goes unseen as well.
    const bool mayJump = !countDown(cantJump) && !isTooBusyToJump();
    kJump = mayJump && checkJump();
    kJumpPressed = mayJump && checkJumpPressed();
    kJumpReleased = mayJump && checkJumpReleased();

    kAttack = checkAttack();
    kAttackPressed = checkAttackPressed();
    kAttackReleased = checkAttackReleased();
    kItemPressed = checkItemPressed();
}

void oCharacter::probeContacts() {
    colSolidLeft = isCollisionMoveableSolidLeft(1);
    colSolidRight = isCollisionMoveableSolidRight(1);
    colLeft = isCollisionLeft(1);
    colRight = isCollisionRight(1);
    colTop = isCollisionTop(1);
    colBot = isCollisionBottom(1);
    colLadder = isCollisionLadder();
    colPlatBot = isCollisionPlatformBottom(1);
    colPlat = isCollisionPlatform();
    colWaterTop = isCollisionWaterTop(1);
    colIceBot = findAt<oIce>(x, y + 8);
}

void oCharacter::settleState() {
    if (state == DUCKING && !kDown) {
        state = STANDING;
        // Clearing xAcc too keeps the rule for RUNNING below from undoing STANDING at once.
        xVel = xAcc = 0;
    }
    if (state == RUNNING && xVel == 0 && xAcc == 0) state = STANDING;
    if (state == STANDING && xAcc != 0) state = RUNNING;
    if (isInAir() && yVel < 0) state = JUMPING;

    // A shorter box lets a falling character slip into an opening one cell high.
    const bool sinking = isInAir() && yVel > 0;
    if (sinking) state = FALLING;
    // The shorter box holds for the rest of this step only; characterStepEvent sets the full
    // height again at its end.
    setCollisionBounds(-5, sinking ? -6 : -8, 5, 8);
}

void oCharacter::characterSprite() {
    // The attack pose has to stay, since placeMeleeHits goes by it.
    if (whipping) return;
    const Look& look = playerLook();
    switch (state) {
        case STANDING:
            // Only a drop to the left makes it teeter, whichever way it faces.
            picture = solidAt(x - 2, y + 9) ? look.stand : look.teeter;
            if (picture == look.teeter) animationSpeed = 0.6;
            break;
        case RUNNING: picture = kUp ? look.runLookingUp : look.run; break;
        case DUCKING: picture = xVel == 0 ? look.duck : std::abs(xVel) < WALKING_SPEED ? look.crawl : look.run; break;
        case LOOKING_UP: picture = xVel == 0 ? look.lookUp : look.driftLookingUp; break;
        case JUMPING: picture = look.jump; break;
        case FALLING:
            // The fall picture waits for the third falling step in a row, so a very short drop
            // keeps the picture it had.
            if (statePrev == FALLING && statePrevPrev == FALLING) picture = look.fall;
            break;
        case HANGING: picture = look.hang; break;
        // Returning here skips the push picture below.
        case DUCKTOHANG: picture = look.lower; return;
        case CLIMBING:
            picture = !findAt<oRope>(x, y) ? look.climb : kDown ? look.slideDownRope : look.climbRope;
            return;
    }
    if (pushTimer > PUSH_SHOWS_AFTER) picture = look.push;
}

void oCharacter::setAnimationSpeed() {
    // A speed of 3 gives 3 * 0.1 + 0.1 = 0.4; from SPRINTING_SPEED on, a later rule makes it 1.
    if (state == RUNNING || state == LOOKING_UP) animationSpeed = std::abs(xVel) * runAnimSpeed + 0.1;
    if (state == CLIMBING) animationSpeed = pointDistance(0, 0, xVel, yVel) * climbAnimSpeed;
    if (std::abs(xVel) >= SPRINTING_SPEED || whipping) animationSpeed = 1;
    if (state == DUCKTOHANG) play(picture, 0.8);
    animationSpeed = std::min(animationSpeed, 1.0);
}

}  // namespace umberlok
