#pragma once

#include "core/physics/solid.h"
#include "frontend/scenes/cutscene.h"

namespace umberlok {

// The first ending: the great chest gives up its treasure, and the lava lifts both finder and find out of the temple.
class oEnd : public Cutscene {
public:
    enum Alarm { CHEST_OPENS, FLOOR_SMOKES, LAVA_APPEARS, LAVA_RISES };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void roomEnd() override;

    void reachChest() { alarm[CHEST_OPENS] = 120; }

private:
    void moveView();

    int timer = 0;
    bool shakeToggle = false;
    bool smoking = false;
};

class oBigChest : public Instance {
public:
    void open();
};

// The Umberlok.
class oBigTreasure : public Body {
public:
    void create() override;
    void step() override;
    bool hasLanded() const { return landed; }

    double myGrav = 0.6;

private:
    void meetFloor();

    bool landed = false;
};

// The slab over the lava.
class oEndPlat : public oSolid {
public:
    void step() override { y += yVel; }
};

// The column of lava.
class oLavaSpray : public Body {
public:
    enum Alarm { SCENE_ENDS };

    void create() override { animationSpeed = 0.5; }
    void onAlarm(int which) override;
    void step() override;

private:
    void lift(oEndPlat& slab) const;

    bool spent = false;
};

// The second ending: the volcano throws them out.
class oEnd2 : public Cutscene {
public:
    enum Alarm { PLAYER_FLIES, TREASURE_FLIES, FLAME_FLIES };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
};

// Flies in an arc through everything.
class Ejected : public Body {
public:
    void step() override;

protected:
    double grav = 0.6;
};

class oPlayerSil : public Ejected {
public:
    void create() override;
    void step() override;
};

// Its landing ends the scene.
class oTreasureSil : public oPlayerSil {
public:
    void step() override;
};

class oVolcanoFlame : public Ejected {
public:
    void create() override;
    void leftRoom() override { destroy(); }
};

}  // namespace umberlok
