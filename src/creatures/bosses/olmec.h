#pragma once

#include "core/physics/solid.h"

namespace umberlok {

class oPlayer1;

// The final boss: an idol that nothing can hurt. It hops after the player and slams down, breaking the floor as it
// does, until it has dug its own way into the lava. It is a solid, and kills by crushing.
class oOlmec : public oSolid {
public:
    enum State { START2 = -2, START1, IDLE, BOUNCE, RECOVER, DROWNING = 4, PREPARE, SLAM, CREATE };

    // The beats of its introduction, in order.
    enum Alarm { BARES_RIGHT, BARES_LEFT, BARES_JAW, LEAPS, WORSHIPPERS_CHARGE, FIGHT_BEGINS };

    void create() override;
    void step() override;
    void onAlarm(int which) override;

    State status = START1;

private:
    static constexpr double GRAVITY = 0.2;

    void flyWith(oPlayer1& player);
    void fly();
    void die();
    void act(const oPlayer1& player);
    void hop();
    void stalk(const oPlayer1& player);
    void drift(const oPlayer1& player);
    void slam(const oPlayer1& player);
    void conjure();
    void drown();
    void workOutOfRock();
    void stopFor(State next, int frames);

    // In olmec_intro.cpp.
    void takeView();
    void panView();
    void shedCrust(Picture bared, Rect patch, int pieces, int direction);
    void beginFight();

    double myGrav = GRAVITY;
    int counter = 0;
    bool carryPlayer = false;
    bool slammed = false;  // this slam has made its shock wave
    bool toggle = true;    // its drift is still gathering speed
};

// The shock wave of a slam. It breaks the row of blocks that it covers.
class oOlmecSlam : public Instance {
public:
    enum Alarm { FADES };

    void create() override;
    void onAlarm(int /*which*/) override { destroy(); }

    void shatter(oSolid& block);
};

// Opens the way out once the boss is dead.
class oFinalBoss : public Instance {
public:
    static constexpr Point EXIT{640, 544};

    void create() override;
    void step() override;
};

}  // namespace umberlok
