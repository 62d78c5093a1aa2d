#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// What lives in the water: it keeps a heading, and moves by its own strokes, with no speed and no weight.
class Swimmer : public oEnemy {
public:
    double dir = 0;

protected:
    static bool isOpenWater(double atX, double atY);
    static const oPlayer1* swimmingPrey();  // the player, if alive and in the water

    bool headsLeft() const { return dir > 90 && dir < 270; }
    void swimOn(double distance);

    int bubbleTimer = 0;
};

// Patrols its pool and goes for a swimmer. Out of the water only a bone is left of it.
class SmallFish : public Swimmer {
public:
    enum State { IDLE, ATTACK, PAUSE, ATTACK_ENEMY };

    void create() override;

protected:
    // `eye` is where it judges the player from.
    void act(Point eye, bool heedsTheDead);
    void showOrDryOut(Picture left, Picture right);
    void pursue(Point from, Point target);
    void giveUp();

private:
    void patrol();
};

// Also hunts any of the larger creatures that falls into the water, however far off.
class oPiranha : public SmallFish {
public:
    enum Alarm { CAN_BITE_AGAIN };

    void create() override;
    void step() override;
    void onAlarm(int which) override;

private:
    oEnemy* findQuarry() const;
    void hunt();

    bool canBite = true;
};

// Takes the piranha's place in a graveyard's water.
class oDeadFish : public SmallFish {
public:
    void create() override;
    void step() override;
};

}  // namespace umberlok
