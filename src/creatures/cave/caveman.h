#pragma once

#include "creatures/sight.h"
#include "creatures/walker.h"

namespace umberlok {

// Ambles about until somebody spots the player, then runs from wall to wall until he is knocked out.
class oCaveman : public Walker {
public:
    void create() override;

private:
    const Poses& poses() const override;
    void act() override;
    void die() override;

    Lookout lookout;
};

}  // namespace umberlok
