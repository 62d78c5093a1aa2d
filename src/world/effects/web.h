#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oWeb : public oDrawnSprite {
public:
    double life = 12;
    bool dying = false;
};

class oWebBall : public Body {};

}  // namespace umberlok
