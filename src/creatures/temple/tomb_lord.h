#pragma once

#include "creatures/giant.h"

namespace umberlok {

// A dried king who spits flies. The first that the temple holds guards the sceptre.
class oTombLord : public Giant {
public:
    void create() override;

private:
    bool hasStunnedState() const override { return true; }  // for one step, from which he walks straight on
    const GiantPoses& poses() const override;
    void unleash() override;
    void die() override;
    void takeBlowToHead(const MeleeHit& hit) override;
    void beStomped(oPlayer1& player) override;
};

}  // namespace umberlok
