#pragma once

#include "core/physics/body.h"

namespace umberlok {

// Holds whatever enters it, and fades as it is worn away. Characters see to being caught themselves.
class oWeb : public oDrawnSprite {
public:
    void step() override;
    void endStep() override;

    template <class Cutter>
    void tear(const Cutter& /*cutter*/) {
        destroy();
    }

    static constexpr double FULL_LIFE = 12;
    double life = FULL_LIFE;
    bool dying = false;  // it came from a web ball, and does not last
};

// Spat by the giant spider or shot from the web cannon. It unfolds into a web where it stops.
class oWebBall : public Body {
public:
    void create() override;
    void step() override;
    void leftRoom() override { destroy(); }
    void animationEnd() override;

    template <class Obstacle>
    void stickTo(const Obstacle& obstacle);

private:
    int life = 0;  // frames until it unfolds in flight
};

}  // namespace umberlok
