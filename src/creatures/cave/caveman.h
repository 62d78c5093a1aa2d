#pragma once

#include "creatures/sight.h"
#include "creatures/walker.h"

namespace umberlok {

// Ambles about until somebody spots the player, then runs from wall to wall until he is knocked out.
class oCaveman : public Walker {
public:
    enum Alarm { THAWED_THROUGH };

    void create() override;
    void onAlarm(int /*which*/) override { invincible = false; }

    // Fresh out of the ice he lies stunned, and is safe from the blast that freed him.
    void thaw();

private:
    const Poses& poses() const override;
    void act() override;
    void die() override;

    Lookout lookout;
};

}  // namespace umberlok
