#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"
#include "world/items/item.h"

namespace umberlok {

// A coiled rope. Once `armed` it catches hold where it stops rising, and is then the end that unrolls.
class oRopeThrow : public oItem {
public:
    void create() override;
    void step() override;

    void takeBlast(Point centre) override;

    // Anchors it where it is, and lets it unroll.
    void unroll();

    bool falling = false;  // unrolling
    double px = 0;         // where the thrower stood

private:
    bool isAwake() const override { return true; }
    void catchHold();
    void payOut();

    int fallCount = 0;
};

// The piton that a rope hangs from.
class oRopeTop : public Body {
public:
    void create() override;
};

// Half a cell of hanging rope.
class oRope : public oLadder {
public:
    void create() override;
    void step() override;

    bool burnTimer = false;  // the fire has reached it
};

// The fire that climbs a rope out of lava.
class oRopeBurn : public oDrawnSprite {
public:
    void create() override { animationSpeed = 0.8; }
    void step() override;
};

}  // namespace umberlok
