#pragma once

#include "world/items/item.h"

// What there is to shoot and throw in the moon room.

namespace umberlok {

class oArrow;
class oPlayer1;

// Bobs up and down, and late in the game sways too. The nearer its middle an arrow strikes, the more it scores.
class oTarget : public Instance {
public:
    void create() override;
    void step() override;

    void takeArrow(oArrow& arrow);

private:
    static constexpr int REST_FRAMES = 20;

    void bob();

    bool dying = false;  // resting after a hit
    int life = REST_FRAMES;
    int dir = 1;       // 1 is down, and -1 up
    int moveOff = 32;  // frames since it turned
    bool hard = false;
    double xDiff = 0;  // the phase of its sway
};

// A bat that flies up and down one lane, and is replaced when shot or stomped. Late in the game it is a UFO.
class oBatTarget : public Instance {
public:
    void create() override;
    void step() override;

    void takeArrow(oArrow& arrow);
    void touchPlayer(oPlayer1& player);

    int difficulty = 1;  // its speed, and its worth

private:
    void fall(double nextLaneX);

    int dir = 1;
    double xMid = 0;  // its lane
    double xDiff = 0;
};

// Scores 1 when dunked, 2 when thrown and 3 off a wall.
class oBasketball : public oItem {
public:
    void create() override;
    void step() override;

private:
    void rattleOffRim();
    void dropThroughHoop();

    int bounces = 0;          // the rim lets it through after too many in a row
    bool wallBounce = false;  // since it last touched the floor
    bool goingIn = false;
};

// A hoop is three things in one place: the net that is seen, the mouth that scores and the ring that deflects.
class oBasket : public Instance {
public:
    void animationEnd() override;
};

class oRim : public Instance {};
class oRimDeflect : public Instance {};

}  // namespace umberlok
