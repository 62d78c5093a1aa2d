#pragma once

#include "core/physics/body.h"

// The extras of the scene in which the final boss wakes.

namespace umberlok {

class oCavemanWorship : public oDrawnSprite {
public:
    void create() override { animationSpeed = 0.25; }
};

class oHawkmanWorship : public oDrawnSprite {
public:
    void create() override { animationSpeed = 0.5; }
};

// A piece of the crust under which the boss slept.
class oOlmecDebris : public Body {
public:
    void create() override;
    void step() override;
    void leftRoom() override { destroy(); }
};

}  // namespace umberlok
