#pragma once

#include "creatures/lush/hopper.h"

namespace umberlok {

// Shuffles along in small hops, with a sudden long one now and then.
class oZombie : public Hopper {
public:
    void create() override;

private:
    bool wakes(bool rested) const override;
    void hop() override;
    int restTime() const override;
    void die() override;
};

}  // namespace umberlok
