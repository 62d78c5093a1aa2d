#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oMonkey : public oEnemy {
public:
    bool isClinging() const { return status == 7; }
    void jumpOff(double xSpeed) { xVel = xSpeed; }
};

}  // namespace umberlok
