#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// Floors that are not to be trusted.

class oEnemy;
class oItem;
class oPlayer1;

// Holds until the idol is taken.
class oTrapBlock : public oSolid {
public:
    void step() override;
    void onDestroy() override;

    bool dying = false;
    int deathTimer = 0;  // frames that it lasts once it is dying
};

// A ledge that gives way when it is stood on for too long.
class oDarkFall : public oMovingSolid {
public:
    void create() override;
    void step() override;
    void shatterOn(const oSolid& ground);

private:
    static constexpr int timeFallMax = 20;
    int timeFall = timeFallMax;
};

// Throws whatever steps on it high into the air.
class oSpringTrap : public Body {
public:
    void step() override;
    void animationEnd() override;

    void launchPlayer(oPlayer1& player);
    void launchItem(oItem& item);
    void launchCreature(oEnemy& creature);

private:
    bool isReadyFor(double centreX) const;
    void launch(Body& body, double lift, double speed);

    int cooldown = 0;
};

}  // namespace umberlok
