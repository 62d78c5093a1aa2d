#pragma once

#include "creatures/lush/hopper.h"

namespace umberlok {

// The plain hopper of the jungle.
class oFrog : public Hopper {
public:
    void create() override;

private:
    void die() override;
};

// Swells up and explodes after its death. Water puts it out, and leaves a plain frog.
class oFireFrog : public Hopper {
public:
    void create() override;

private:
    void die() override;
    void enterWater() override;
};

}  // namespace umberlok
