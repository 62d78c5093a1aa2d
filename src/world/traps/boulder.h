#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// Watches over the cave's idol, with a boulder in its mouth.
class oGiantTikiHead : public oDrawnSprite {
public:
    enum Alarm { OPENS };

    void onAlarm(int which) override;
};

// Drops, rolls after the player and ploughs through walls until its speed is spent. Its origin is its centre.
class oBoulder : public oSolid {
public:
    void create() override;
    void step() override;
    void runInto(oSolid& solid);

private:
    void turnAtSideWalls();
    void rollOnGround();
    void slipOffEdge();

    bool bounced = false;    // it has landed, and set off
    bool rebounded = false;  // in this frame
};

}  // namespace umberlok
