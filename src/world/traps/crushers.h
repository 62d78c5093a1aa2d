#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// The blocks that move on their own. None deals damage itself: the player's step looks for them.

class oPlayer1;

// Drops on the player, rests, and climbs back to the ceiling.
class oThwompTrap : public oMovingSolid {
public:
    enum State { IDLE, DROP, WAIT, RETURN };

    void create() override;
    void step() override;

    State status = IDLE;

private:
    bool seesPlayerBelow() const;

    int counter = 0;
};

// Charges along a row or a column at a player who comes into line with it.
class oSmashTrap : public oMovingSolid {
public:
    enum State { IDLE, ATTACK, SINKING = 99 };
    enum Direction { GOES_RIGHT, GOES_DOWN, GOES_LEFT, GOES_UP };

    void create() override;
    void step() override;
    void onDestroy() override;

    State status = IDLE;
    Direction dir = GOES_RIGHT;

private:
    void watchFor(const oPlayer1& prey);
    void charge();
    void advance(double pixels);
    bool isBlocked(Direction side, int distance) const;

    double speed = 0;  // its own: the world's step does not move it, so it shoves nobody
    bool hit = false;  // the charge is over, and it is backing off the wall
    int counter = 0;
};

class oSmashTrapLit : public oSmashTrap {};

// Passes for a plain block until the idol is taken. Then it grows spikes and creeps down to the floor.
class oCeilingTrap : public oMovingSolid {
public:
    enum State { IDLE, DROP, WAIT };

    void create() override;
    void step() override;
    void animationEnd() override;
    void onDestroy() override;

    void release();

    State status = IDLE;

private:
    void creepDown();

    static constexpr int FRAMES_BETWEEN_PIXELS = 3;
    int counter = FRAMES_BETWEEN_PIXELS;
};

// Hidden in the wall above a way out of the idol's room, until it falls shut.
class oDoor : public oMovingSolid {
public:
    enum State { IDLE, DROP, WAIT };

    void create() override;
    void step() override;
    void onDestroy() override;

    void release();

    State status = IDLE;
};

}  // namespace umberlok
