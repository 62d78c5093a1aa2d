#pragma once

#include "creatures/wanderer.h"

namespace umberlok {

class oWater;

// A blob that the lava spits. It burns what it touches, and rises as a magma man where it lands.
class oMagma : public Body {
public:
    enum Alarm { LEAVES_TRAIL };
    static constexpr int FULL_LIFE = 200;

    void create() override;
    void step() override;
    void onAlarm(int which) override;
    void animationEnd() override;
    void leftRoom() override { destroy(); }

    void fizzleIn(oWater& liquid);
    void touchCreature(oEnemy& creature);
    void touchPlayer(oPlayer1& player);

    int hp = FULL_LIFE;  // of the man that it will form

private:
    double grav = 0;
    bool dying = false;  // it has landed
};

class oMagmaTrail : public oDrawnSprite {
public:
    void create() override { animationSpeed = 0.4; }
    void animationEnd() override { destroy(); }
};

// A walking candle, whose life burns down by one each frame. His death is counted nowhere.
class oMagmaMan : public Wanderer {
public:
    void create() override;
    void step() override;
    void animationEnd() override;

    void touchPlayer(oPlayer1& player) override;
    void takeFrontHit(oWhip& hit) override;
    void touchCreature(oEnemy& creature);
    void touchBomb(oBomb& bomb);

private:
    void burnDown();
    void rest();
    void turnIntoBlob(int life);
};

}  // namespace umberlok
