/*
 * Moves bodies pixel by pixel and probes their surroundings for solids, platforms, ladders and
 * water. The probes share one box, placed at the body's whole-pixel position, and most look along
 * a line just outside one of its sides. A move turns each speed into whole pixels for the frame,
 * then tests the way before each step, first sideways and then vertically. Sideways steps may also
 * shove a push block ahead of the body.
 */
#include "core/physics/body.h"

#include "core/common.h"
#include "core/game.h"
#include "core/physics/solid.h"

namespace umberlok {

DEFINE_KIND(oDrawnSprite, Instance);
DEFINE_KIND(Body, oDrawnSprite);

Rect Body::lineLeft(int n) const {
    const Rect box = calculateCollisionBounds();
    return {box.left - n, box.top, box.left - n, box.bottom};
}

Rect Body::lineRight(int n) const {
    const Rect box = calculateCollisionBounds();
    // The box's edges are inclusive: one covering columns 100 to 115 is touched on the right at
    // 116 and on the left at 99.
    return {box.right + n, box.top, box.right + n, box.bottom};
}

Rect Body::lineAbove(int n) const {
    const Rect box = calculateCollisionBounds();
    return {box.left, box.top - n, box.right, box.top - n};
}

Rect Body::lineBelow(int n) const {
    const Rect box = calculateCollisionBounds();
    return {box.left, box.bottom + n, box.right, box.bottom + n};
}

bool Body::isCollisionLeft(int n) const {
    // The body itself is left out, or one that is a solid would find itself.
    return findIn<oSolid>(lineLeft(n), this);
}

bool Body::isCollisionRight(int n) const {
    return findIn<oSolid>(lineRight(n), this);
}

bool Body::isCollisionTop(int n) const {
    return findIn<oSolid>(lineAbove(n), this);
}

bool Body::isCollisionBottom(int n) const {
    return findIn<oSolid>(lineBelow(n), this);
}

bool Body::isCollisionMoveableSolidLeft(int n) const {
    return findIn<oMoveableSolid>(lineLeft(n), this);
}

bool Body::isCollisionMoveableSolidRight(int n) const {
    return findIn<oMoveableSolid>(lineRight(n), this);
}

bool Body::isCollisionPlatformBottom(int n) const {
    return findIn<oPlatform>(lineBelow(n), this);
}

bool Body::isCollisionWaterTop(int n) const {
    return findIn<oWater>(lineAbove(n), this);
}

bool Body::isCollisionSolid() const {
    return findIn<oSolid>(calculateCollisionBounds(), this);
}

bool Body::isCollisionPlatform() const {
    return findIn<oPlatform>(calculateCollisionBounds(), this);
}

bool Body::isCollisionLadder() const {
    // On a box under 16 pixels the corners cross over, and the area is what lies between them.
    const Rect box = calculateCollisionBounds();
    // A box from 100 to 115 shrinks to the single column 108, so touching a ladder with an edge is
    // not enough.
    const Rect middle = query::between(box.left + 8, box.top + 8, box.right - 7, box.bottom - 7);
    return findIn<oLadderTop>(middle) || findIn<oLadder>(middle);
}

oSolid* Body::getIdCollisionLeft(int n) const {
    return obstacleOn(lineLeft(n));
}

oSolid* Body::getIdCollisionRight(int n) const {
    return obstacleOn(lineRight(n));
}

oSolid* Body::obstacleOn(Rect side) const {
    // A box under six pixels high probes from its last row down.
    side = query::between(side.left, side.top + 5, side.right, side.bottom);
    oSolid* found = findIn<oSolid>(side, this);
    // Something immovable takes precedence over a push block. Otherwise clearWayAhead would shove
    // the block, report the way clear and let the body step into a wall beside it.
    if (!found || !found->is<oMoveableSolid>()) return found;
    for (oSolid& other : allIn<oSolid>(side.left, side.top, side.right, side.bottom)) {
        if (&other != this && !other.is<oMoveableSolid>()) return &other;
    }
    return found;
}

void Body::moveTo(double dx, double dy) {
    xVelInteger = pixelsThisFrame(dx);
    yVelInteger = pixelsThisFrame(dy);
    // Probing before each pixel stops a fast body at a thin wall instead of carrying it past.
    for (int i = 0; i < xVelInteger && clearWayAhead(1); ++i) ++x;
    for (int i = 0; i > xVelInteger && clearWayAhead(-1); --i) --x;
    for (int i = 0; i < yVelInteger && !isCollisionBottom(1) && !standsOnPlatform(); ++i) ++y;
    // Platforms are not tested on the way up, so a body rises through them.
    for (int i = 0; i > yVelInteger && !isCollisionTop(1); --i) --y;
}

// Tells whether the way is clear for one pixel, after shoving a push block along it.
bool Body::clearWayAhead(int direction) {
    oSolid* obstacle = direction > 0 ? getIdCollisionRight(1) : getIdCollisionLeft(1);
    if (!obstacle) return true;
    if (!canPushMoveableSolids() || !obstacle->is<oMoveableSolid>()) return false;
    // The block needs a free pixel beyond it, so two blocks in a row do not move. It goes ahead
    // before the body takes its step.
    if (findMeeting<oSolid>(*obstacle, obstacle->x + direction, obstacle->y)) return false;
    obstacle->x += direction;
    if (!SS_IsSoundPlaying(sndPush)) playSound(sndPush);
    return true;
}

bool Body::standsOnPlatform() const {
    // A body already overlapping a platform is not held by it, so it lands only once it is clear
    // of it.
    return canLandOnPlatforms() && !isCollisionPlatform() && isCollisionPlatformBottom(1);
}

int pixelsThisFrame(double speed) {
    constexpr double ROUNDING_DUST = 1e-9;
    const double size = std::abs(speed);
    int pixels = toPixel(std::floor(size));
    // A speed of 2.25 gives 2 pixels, and 3 on every fourth tick. The threshold keeps a fraction
    // of zero, or one left by rounding, out of the division.
    if (const double fraction = size - std::floor(size); fraction >= ROUNDING_DUST) {
        if (physicsTime() % toPixel(1 / fraction) == 0) ++pixels;
    }
    // Working on the size and restoring the sign here makes both directions cover the same
    // distance: -2.25 gives -2 or -3.
    return speed < 0 ? -pixels : pixels;
}

bool solidAt(double x, double y) {
    return findAt<oSolid>(x, y);
}

}  // namespace umberlok
