// What the jump button does, on the ground and off it.

#include "core/common.h"
#include "core/player/character.h"
#include "core/player/gear.h"
#include "world/effects/web.h"

namespace umberlok {

void oCharacter::tryJump() {
    if (kJumpReleased && isInAir()) {
        kJumped = true;
    } else if (isOnGround()) {
        closeCape();
        kJumped = false;
    }

    const bool secondPress = kJumped && isInAir();
    if (kJumpPressed && findAt<oWeb>(x, y)) {
        findMeeting<oWeb>(*this, x, y)->life -= 1;
        kickOff();
    } else if (kJumpPressed && colWaterTop) {
        kickOff();
    } else if (global.hasCape && kJumpPressed && secondPress) {
        toggleCape();
    } else if (global.hasJetpack && kJump && secondPress && jetpackFuel > 0) {
        fireJetpack();
    } else if (kJumpPressed && isOnGround() && fallTimer == 0) {
        jumpFromGround();
    }
}

// A stroke through water or a web.
void oCharacter::kickOff() {
    yAcc += 2 * initialJumpAcc;
    yVel -= 3;
    xAcc += xVel / 2;
    grav = gravNorm;
    beginJump(JUMPING);
}

void oCharacter::fireJetpack() {
    yAcc += initialJumpAcc;
    yVel = -1;
    --jetpackFuel;
    if (alarm[JETPACK_EXHAUST] <= 0) alarm[JETPACK_EXHAUST] = 3;
    grav = 0;
    beginJump(JUMPING);
}

void oCharacter::jumpFromGround() {
    yAcc += 2 * initialJumpAcc;
    xAcc += std::abs(xVel) > WALKING_SPEED ? 2 * xVel : xVel / 2;
    if (global.hasLeapkins) {
        yAcc *= 3;
        yAccLimit = 12;
        grav = 0.5;
    } else if (global.hasSpringShoes) {
        yAcc *= 1.5;
    } else {
        yAccLimit = 6;
        grav = gravNorm;
    }
    playSound(sndJump);
    pushTimer = 0;
    beginJump(FALLING);  // until the next step finds it rising
}

void oCharacter::beginJump(State airborne) {
    state = airborne;
    jumpButtonReleased = false;
    jumpTime = 0;
}

// Gravity comes back by tenths while the button stays down, and all at once when it is let go.
void oCharacter::holdJump() {
    if (!kJump) jumpButtonReleased = true;
    jumpTime = jumpButtonReleased ? jumpTimeTotal : std::min(jumpTime + 1, jumpTimeTotal);
    gravityIntensity = static_cast<double>(jumpTime) / jumpTimeTotal * grav;
}

}  // namespace umberlok
