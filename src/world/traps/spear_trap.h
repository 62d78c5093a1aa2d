#pragma once

#include <optional>

#include "core/facing.h"
#include "core/physics/solid.h"

namespace umberlok {

// One cell of a pillar that thrusts spears at whatever comes level with it.
class SpearTrap : public oSolid {
public:
    void step() override;
    void draw() override { drawSelf(); }  // its frames are an animation, not a texture
    void onDestroy() override;

private:
    std::optional<Facing> sideOfPrey() const;
    void thrust(Facing side);

    int cooldown = 0;
};

class oSpearTrapTop : public SpearTrap {
public:
    void create() override;
};

class oSpearTrapLit : public oSpearTrapTop {};
class oSpearTrapBottom : public SpearTrap {};

// One thrust, to either side. Each victim looks for it in its own step.
class oSpearsLeft : public oDrawnSprite {
public:
    void step() override;
    void animationEnd() override { destroy(); }

    bool isThrusting() const { return frame >= 20 && frame < 24; }
};

}  // namespace umberlok
