#pragma once

#include "creatures/walker.h"

namespace umberlok {

class oCaveman;
class oDamsel;
class oShopkeeper;

// A walking plant that swallows people whole, sleeps off the meal and then lies limp for a long while.
// It is stunned and carried like any walker, but falls apart when it dies.
class oManTrap : public Walker {
public:
    enum State { SLEEPY = 96, EATING };

    void create() override;
    void step() override;
    void animationEnd() override;

    void touchPlayer(oPlayer1& player) override;
    void touchShopkeeper(oShopkeeper& keeper);
    void touchDamsel(oDamsel& damsel);
    void touchCaveman(oCaveman& caveman);

private:
    const Poses& poses() const override;
    void act() override;
    void lieStunned() override;
    void die() override;
    void takeBlow(const MeleeHit& hit) override;

    bool isHungry() const { return status != STUNNED && status != EATING; }
    void startEating(Picture meal, bool toTheRight);
    void swallow(Instance& victim, Picture meal);
    void wriggleFree();
    void releaseShopkeeper();
    void shedLeaves(int leaves) const;

    bool ateShopkeeper = false;  // a live one, who will get out
};

}  // namespace umberlok
