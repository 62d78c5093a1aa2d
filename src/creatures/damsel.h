#pragma once

#include "core/facing.h"
#include "creatures/sacrifice.h"
#include "world/items/item.h"

namespace umberlok {

class MeleeHit;

// The one to be rescued: carried and thrown like a heavy item, and worth a kiss if she reaches the exit alive. When the
// player is the damsel, the explorer takes her place.
class oDamsel : public oItem {
public:
    // THROWN is lying or tumbling, from whatever cause. SLAVE is standing for sale in the kissing parlour.
    enum State { IDLE, RUN, THROWN, YELL, EXIT, SLAVE, KISS, DEAD = 99 };

    void create() override;
    void step() override;
    void draw() override;
    void animationEnd() override;

    void becomeOwned() override;
    void takeBlow(MeleeHit& blow);
    void kiss();

    // Both count her as saved.
    void walkOutThrough(const Instance& door);  // with the player
    void walkOutAlone(const Instance& door);

    int hp = 4;
    int status = IDLE;
    int counter = FRAMES_BETWEEN_CALLS;  // or until she gets up
    int stunMax = 120;
    int hit = 0;  // frames until she can be hit again
    int burning = 0;
    int bloodLeft = 4;
    Facing facing = LEFT;
    bool invincible = false;  // on her way out
    bool dead = false;        // her death has been counted
    bool swimming = false;

private:
    static constexpr int FRAMES_BETWEEN_CALLS = 200;

    double heightInHand(bool ducking) const override { return ducking ? 2 : 0; }

    void seekExit();
    void reactToWater();
    void beCrushed();
    void reactToHazards();
    void reactToSpears();
    void perishInTrap(double sinkingSpeed);
    void act();
    void run();
    void lieThrown();
    Picture thrownPicture() const;

    Offering offering;
    bool startled = false;  // she has been counted as grabbed
    bool bounced = false;
};

// The call for help over her head.
class oYellHelp : public oDrawnSprite {
public:
    enum Alarm { FADES };

    void create() override;
    void step() override { y -= 0.1; }
    void onAlarm(int /*which*/) override { destroy(); }
};

}  // namespace umberlok
