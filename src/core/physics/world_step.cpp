/*
 * Moves the moving solids pixel by pixel along with the characters they touch, then lets push
 * blocks fall. For each pixel, moveSolid asks carrySideways, carryDown or carryUp, which shift the
 * characters first and then say whether the solid may follow. The characters are gathered once per
 * frame and shared, and viscidMovementOk, reset before the solids move, keeps a rider from being
 * carried sideways by two of them.
 */
#include "core/physics/world_step.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/character.h"

namespace umberlok {
namespace {

using Characters = Pass<oCharacter>;

// Each of these readies the characters for the solid's next pixel, and tells whether it may take it.

bool carrySideways(const oMovingSolid& solid, const Characters& characters, int direction) {
    bool clear = true;
    for (oCharacter& character : characters) {
        const bool blocked = direction > 0 ? character.isCollisionRight(1) : character.isCollisionLeft(1);
        const bool inTheWay = direction > 0 ? solid.isCollisionCharacterRight(1, &character)
                                            : solid.isCollisionCharacterLeft(1, &character);
        const bool riding = solid.viscidTop && solid.isCollisionCharacterTop(1, &character) &&
                            character.viscidMovementOk != oCharacter::Ride::Taken;
        if (!riding && !inTheWay) continue;
        if (blocked) {
            // Someone pinned against a wall stops the solid, but a blocked rider does not: the
            // solid slides on beneath.
            if (!riding) clear = false;
            continue;
        }
        character.x += direction;
        if (riding) character.viscidMovementOk = oCharacter::Ride::UnderWay;
    }
    return clear;
}

bool carryDown(oMovingSolid& solid, const Characters& characters) {
    constexpr int OUT_OF_THE_WAY = 5;
    bool clear = true;
    for (oCharacter& character : characters) {
        if (solid.viscidTop && solid.isCollisionCharacterTop(2, &character)) {
            solid.y += OUT_OF_THE_WAY;  // or it would count as the rider's floor
            if (!character.isCollisionBottom(1)) ++character.y;
            solid.y -= OUT_OF_THE_WAY;
        } else if (solid.isCollisionCharacterBottom(1, &character)) {
            if (character.isCollisionBottom(1)) {
                clear = false;
            } else {
                ++character.y;
            }
        }
    }
    return clear;
}

bool carryUp(const oMovingSolid& solid, const Characters& characters) {
    bool clear = true;
    for (oCharacter& character : characters) {
        if (solid.isCollisionCharacterTop(1, &character)) {
            if (character.isCollisionTop(1)) {
                clear = false;
            } else {
                --character.y;
            }
        }
        // Someone below who still has time left to hold a jump loses it, and keeps an upward speed
        // of 2.
        if (solid.isCollisionCharacterBottom(1, &character) && character.jumpTime < character.jumpTimeTotal) {
            character.yVel = -2;
            character.jumpTime = character.jumpTimeTotal;
        }
    }
    return clear;
}

bool mayReachAny(const oMovingSolid& solid, const Characters& characters) {
    // Without a picture there is no size to test, so such a solid moves without carrying or
    // shoving anyone.
    if (!solid.picture) return false;
    // The margin of 2 covers the farthest probe, the one in carryDown: a solid moving 3 pixels
    // searches 5 to either side.
    const int across = std::abs(solid.xVelInteger) + 2;
    const int down = std::abs(solid.yVelInteger) + 2;
    const Rect reach = Rect{-across, -down, solid.width() - 1 + across, solid.height() - 1 + down}.moved(
        toPixel(solid.x) - solid.picture->originX, toPixel(solid.y) - solid.picture->originY);
    for (const oCharacter& character : characters) {
        if (reach.overlaps(character.calculateCollisionBounds())) return true;
    }
    return false;
}

void accelerate(oMovingSolid& solid) {
    solid.xVel += solid.xAcc;
    solid.yVel += solid.yAcc;
    for (double* value : {&solid.xVel, &solid.yVel, &solid.xAcc, &solid.yAcc}) {
        if (approximatelyZero(*value)) *value = 0;
    }
}

void moveSolid(oMovingSolid& solid, const Characters& characters) {
    accelerate(solid);
    solid.xVelInteger = pixelsThisFrame(solid.xVel);
    solid.yVelInteger = pixelsThisFrame(solid.yVel);
    if (!mayReachAny(solid, characters)) {
        solid.x += solid.xVelInteger;
        solid.y += solid.yVelInteger;
        return;
    }
    // The carry call sits in the loop condition, so characters are shifted before the solid moves,
    // and the first refusal ends this axis for the frame. The velocity is kept, so the solid tries
    // again in the next one.
    for (int i = 0; i < solid.xVelInteger && carrySideways(solid, characters, 1); ++i) ++solid.x;
    for (int i = 0; i > solid.xVelInteger && carrySideways(solid, characters, -1); --i) --solid.x;
    for (int i = 0; i < solid.yVelInteger && carryDown(solid, characters); ++i) ++solid.y;
    for (int i = 0; i > solid.yVelInteger && carryUp(solid, characters); --i) --solid.y;
    // UnderWay lasts through all the pixels of one solid; Taken then bars the next solid from
    // carrying the same rider.
    for (oCharacter& character : characters) {
        if (character.viscidMovementOk == oCharacter::Ride::UnderWay)
            character.viscidMovementOk = oCharacter::Ride::Taken;
    }
}

void letFall(oMoveableSolid& block) {
    constexpr double TOP_SPEED = 8;
    block.yVel = std::min(block.yVel + block.myGrav, TOP_SPEED);
    // Part of a pixel counts as a whole one: from rest, a speed of 0.6 moves the block 1 pixel,
    // and the next frame's 1.2 moves it 2.
    for (int fallen = 0; fallen < block.yVel; ++fallen) {
        if (findMeeting<oSolid>(block, block.x, block.y + 1)) {
            // A resting block gains myGrav again before it is stopped, so only a greater speed
            // means a real fall and a thud.
            if (block.yVel > block.myGrav) playSound(sndThud);
            block.yVel = 0;
            return;
        }
        ++block.y;
    }
}

}  // namespace

void gameStepEvent() {
    const Characters characters = all<oCharacter>();
    for (oCharacter& character : characters) character.viscidMovementOk = oCharacter::Ride::Free;
    for (oMovingSolid& solid : all<oMovingSolid>()) moveSolid(solid, characters);
    for (oMoveableSolid& block : all<oMoveableSolid>()) {
        if (view().contains(block.x, block.y, CELL, 0)) letFall(block);
    }
}

}  // namespace umberlok
