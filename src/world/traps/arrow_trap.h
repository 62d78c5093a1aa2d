#pragma once

#include "core/facing.h"
#include "core/physics/solid.h"

namespace umberlok {

// A block with a hole in one side, out of which arrows come.
class ArrowShooter : public oSolid {
public:
    void create() override { type = "Arrow Trap"; }

protected:
    explicit ArrowShooter(Facing side) : facing(side) {}

    void shootFrom(double arrowX) const;
    void shoot() const { shootFrom(facing == LEFT ? x - 2 : x + 18); }

    Facing facing;
};

// Shoots its one arrow at the first thing that moves in front of it.
class ArrowTrap : public ArrowShooter {
public:
    enum Alarm { LAYS_SENSOR };

    void create() override;
    void onAlarm(int which) override;
    void onDestroy() override;

    void fire();

protected:
    using ArrowShooter::ArrowShooter;

private:
    double wallAhead() const;

    bool fired = false;
};

class oArrowTrapLeft : public ArrowTrap {
public:
    oArrowTrapLeft() : ArrowTrap(LEFT) {}
};

class oArrowTrapRight : public ArrowTrap {
public:
    oArrowTrapRight() : ArrowTrap(RIGHT) {}
};

class oArrowTrapLeftLit : public oArrowTrapLeft {};
class oArrowTrapRightLit : public oArrowTrapRight {};

// The unseen strip that an arrow trap watches.
class oArrowTrapTest : public Instance {
public:
    template <class Intruder>
    void sense(const Intruder& intruder);

    Ref<ArrowTrap> trapID;
};

// Shoots every few seconds for as long as the player lives.
class ArrowRepeater : public ArrowShooter {
public:
    void create() override;
    void step() override;
    void onDestroy() override;

protected:
    using ArrowShooter::ArrowShooter;

private:
    int framesToShot = 0;
};

class oArrowRepeaterL : public ArrowRepeater {
public:
    oArrowRepeaterL() : ArrowRepeater(LEFT) {}
};

class oArrowRepeaterR : public ArrowRepeater {
public:
    oArrowRepeaterR() : ArrowRepeater(RIGHT) {}
};

// A one-shot trap that watches its left by distance, even through walls.
class oTemp : public ArrowShooter {
public:
    oTemp() : ArrowShooter(LEFT) {}

    void step() override;

private:
    bool seesPrey() const;

    bool fired = false;
};

// Runs unseen along a row to the first wall, and takes that away if it is an arrow trap.
class oEntranceCheck : public Instance {
public:
    void step() override;
    void leftRoom() override { destroy(); }
    void reach(oSolid& wall);

    Facing dir = LEFT;
};

}  // namespace umberlok
