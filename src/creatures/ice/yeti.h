#pragma once

#include "creatures/sight.h"
#include "creatures/walker.h"

namespace umberlok {

// Hurls whoever comes close. A whip only nudges it, and only a piranha's bite makes it charge.
class oYeti : public Walker {
public:
    void create() override;
    void takeFrontHit(oWhip& hit) override;
    void takeBackHit(oWhipPre& hit) override;

private:
    const Poses& poses() const override;
    void fall() override;
    void act() override;
    void lieStunned() override;
    void die() override;
    void loseToStomp(oPlayer1& player) override;
    bool corpseIsMoving() const override { return xVel > 0 || yVel > 0; }  // only to the right or down

    void feelBlow(const MeleeHit& hit, bool wounds, bool toTheRight);

    Lookout lookout;
};

}  // namespace umberlok
