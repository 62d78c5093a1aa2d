#pragma once

#include "core/facing.h"
#include "core/physics/body.h"

namespace umberlok {

class oPlayer1;
class oSolid;

// A walker's glance: it flies unseen until a wall stops it, and raises the alarm if it meets the player.
class oEnemySight : public Body {
public:
    void step() override { x += xVel; }
    void leftRoom() override { destroy(); }

    void stopAt(oSolid& wall);
    void spot(oPlayer1& player);
};

// Sends a glance ahead of its owner on every sixth call.
class Lookout {
public:
    void watch(const Instance& owner, Facing ahead);

private:
    int sightCounter = 0;
};

}  // namespace umberlok
