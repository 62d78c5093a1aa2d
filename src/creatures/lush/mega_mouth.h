#pragma once

#include "creatures/lush/fish.h"

namespace umberlok {

// The giant fish of the lake. Its origin and its mask are its head's; three more cells of body trail behind.
class oJaws : public Swimmer {
public:
    enum State { IDLE, ATTACK, PAUSE, TURN };

    void create() override;
    void step() override;
    void animationEnd() override;
    void draw() override;

private:
    void die();
    void patrol();
    void attack();
    void resumePatrol();
    bool tryTurningLeft();
    void turnRight();
};

}  // namespace umberlok
