#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// A cell of water that can be swum in.
class oWaterSwim : public oWater {
public:
    void onDestroy() override;
};

class oLava : public oWater {
public:
    void create() override;
    void step() override;
    void onDestroy() override;

    bool spurt = false;  // it spits fire, each cell to its own beat, while the player is near

private:
    bool isNearPlayer() const;

    int spurtTime = 0;
    int spurtCounter = 0;
};

class oSplash : public oDrawnSprite {
public:
    void create() override { animationSpeed = 0.6; }
    void animationEnd() override { destroy(); }
};

// The top cell of a pool has a picture of its own.
bool isSurface(const oWater& cell);
void showSurface(oWater& cell);

// The sight and the sound of something entering water.
void splash(double x, double y);

}  // namespace umberlok
