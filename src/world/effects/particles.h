#pragma once

#include "core/physics/body.h"

namespace umberlok {

// Bounces about for two seconds at most. Only so many exist at once.
class oDetritus : public Body {
public:
    void create() override;
    void step() override;

    int life = 60;
    double grav = 0.6;
    bool bounce = true;  // off: it flies straight

protected:
    void expireSooner();  // on the ground, or falling fast
};

class oBlood : public oDetritus {
public:
    enum Alarm { LEAVES_TRAIL, STARTS_FALLING, RIPENS };

    void create() override;
    void onAlarm(int which) override;
    void step() override;

    bool collectible = false;  // by the Kapala
};

class oFlame : public oDetritus {
public:
    enum Alarm { LEAVES_TRAIL };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void onDestroy() override;
};

// Turns to dust where it lands.
class oBone : public oDetritus {
public:
    void create() override;
    void step() override;
    void animationEnd() override;
};

// These two make nothing while the screen is busy with particles already.
void scrCreateBlood(double x, double y, int drops);
void scrCreateFlame(double x, double y, int flames);

// Starts a particle on its way, and tells what gravity it has drawn.
double flingUp(Body& body);

// One frame of a particle's gravity and rebounds.
void fallAndBounce(Body& body, double gravity);

// Falls without bouncing, and is gone at the first solid.
class oRubblePiece : public Body {
public:
    void create() override;
    void step() override;

protected:
    void fall();
    virtual void meetWater() { yVel = 0.2; }
};

class oRubble : public oRubblePiece {};
class oRubbleSmall : public oRubblePiece {};
class oLavaDrip : public oRubblePiece {};

// Drops through everything but dirt and stone blocks.
class oRubbleDark : public oRubblePiece {
public:
    void step() override;
};

class oRubbleDarkSmall : public oRubbleDark {};

class oDrip : public oRubblePiece {
public:
    void create() override;

private:
    void meetWater() override { destroy(); }
};

// Floats on water.
class oLeaf : public oRubblePiece {
public:
    void create() override;

private:
    void meetWater() override;
};

// Three drops from anywhere in a cell.
void dripFrom(const Instance& cell, const KindInfo& drop = kindOf<oDrip>());

// Drifts at its speed, through anything, for one play of its picture.
class Wisp : public Body {
public:
    void step() override;
    void animationEnd() override { destroy(); }
};

class oFlareSpark : public Wisp {};
class oFlameTrail : public Wisp {};

class oBloodTrail : public Wisp {
public:
    void create() override { animationSpeed = 0.8; }
};

// A drop of blood that the Kapala has drunk.
class oBloodSpark : public Wisp {
public:
    void create() override;
};

class oBubble : public Wisp {
public:
    void create() override;
    void step() override;
};

// Dust. Its maker gives it a speed.
class oPoof : public Wisp {
public:
    void create() override { animationSpeed = 0.4; }
};

// Two puffs of dust, which drift apart from where something has landed.
void kickUpDust(double x, double y);

class oSmokePuff : public Wisp {
public:
    void create() override;
};

// Rises from a burning body.
class oBurn : public oSmokePuff {
public:
    void step() override;
};

// Leaves a puff of a trail behind, unless there are a dozen of its kind already.
void leaveTrail(const Instance& source, const KindInfo& trail);

}  // namespace umberlok
