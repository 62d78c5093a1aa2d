#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oItem;

// Lives on vines and does no harm: it rides on the player, then trips or robs them. It also flings what lies about.
class oMonkey : public oEnemy {
public:
    enum State { IDLE, BOUNCE, RECOVER, WALK, DROWNED, HANG, CLIMB, GRAB };  // it never drowns of itself

    void create() override;
    void step() override;
    void touchPlayer(oPlayer1& player) override;
    void fling(oItem& item);

    bool isClinging() const { return status == GRAB; }
    void jumpOff(double xSpeed);

private:
    void die();
    void act(bool onGround);
    void idle();
    void walk();
    void bounce(bool onGround);
    void comeDown(bool onGround);
    void climb();
    void ride();
    void settle(State state);
    Picture pose(bool onGround) const;
    bool isPlayerNear() const;

    bool climbsUp = true;
    Point grip;  // its place, from the player's

    // Frames until it may do each of these again.
    int grabCounter = 0;
    int vineCounter = 0;
    int throwCounter = 60;
};

}  // namespace umberlok
