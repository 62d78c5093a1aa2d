#pragma once

#include "core/physics/body.h"

namespace umberlok {

// A pile of bones on the floor.
class oBones : public Body {
public:
    void step() override;
};

// Looks the same, but gets up as a skeleton when the player comes by.
class oFakeBones : public Body {
public:
    void step() override;
    void animationEnd() override;
};

}  // namespace umberlok
