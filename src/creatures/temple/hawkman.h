#pragma once

#include "creatures/sight.h"
#include "creatures/walker.h"

namespace umberlok {

// The temple's guard. He keeps watch like a caveman, but charges in leaps and hurls the player.
class oHawkman : public Walker {
public:
    void create() override;

private:
    const Poses& poses() const override;
    void act() override;
    void die() override;

    Lookout lookout;
};

}  // namespace umberlok
