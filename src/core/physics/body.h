#pragma once

#include <string_view>

#include "engine/instance.h"

namespace umberlok {

class oSolid;

// The base of everything that is placed in a level.
class oDrawnSprite : public Instance {
public:
    std::string_view type;  // what it is, for the rules that go by that and not by kind
};

// Something that moves by its own speed and feels its way with probes. The probes work from its probe box, which is its
// own business: everything else finds it by its mask.
class Body : public oDrawnSprite {
public:
    // Offsets from the origin. The right and bottom edges are exclusive.
    void setCollisionBounds(int left, int top, int right, int bottom) { box_ = {left, top, right - 1, bottom - 1}; }
    void takeBoundsFromMask() { box_ = picture ? picture->mask : Rect{}; }
    Rect calculateCollisionBounds() const { return box_.moved(toPixel(x), toPixel(y)); }

    // The n-th line of pixels outside a side of the box: 1 touches it.
    Rect lineLeft(int n) const;
    Rect lineRight(int n) const;
    Rect lineAbove(int n) const;
    Rect lineBelow(int n) const;

    bool isCollisionLeft(int n) const;
    bool isCollisionRight(int n) const;
    bool isCollisionTop(int n) const;
    bool isCollisionBottom(int n) const;
    bool isCollisionMoveableSolidLeft(int n) const;
    bool isCollisionMoveableSolidRight(int n) const;
    bool isCollisionPlatformBottom(int n) const;
    bool isCollisionWaterTop(int n) const;
    bool isCollisionSolid() const;
    bool isCollisionPlatform() const;
    bool isCollisionLadder() const;

    // These leave out the top five rows of the box, and find a push block only when nothing else is in the way.
    oSolid* getIdCollisionLeft(int n) const;
    oSolid* getIdCollisionRight(int n) const;

    // Moves by whole pixels, sideways and then up or down, until a solid is in the way. It changes no speed.
    void moveTo(double dx, double dy);
    void move() { moveTo(xVel, yVel); }

    void makeActive() { xVel = yVel = xAcc = yAcc = 0; }

    // On either axis.
    bool isFasterThan(double speed) const { return std::abs(xVel) > speed || std::abs(yVel) > speed; }

    double xVel = 0;
    double yVel = 0;
    double xAcc = 0;
    double yAcc = 0;

    // The pixels that the last move set out to cover.
    int xVelInteger = 0;
    int yVelInteger = 0;

protected:
    virtual bool canPushMoveableSolids() const { return false; }
    virtual bool canLandOnPlatforms() const { return false; }

private:
    oSolid* obstacleOn(Rect side) const;
    bool clearWayAhead(int direction);
    bool standsOnPlatform() const;

    Rect box_;
};

// The whole pixels that a speed covers in this frame: its fraction adds one on every so many frames.
int pixelsThisFrame(double speed);

inline bool approximatelyZero(double value) {
    return value > -0.1 && value < 0.1;
}

bool solidAt(double x, double y);

}  // namespace umberlok
