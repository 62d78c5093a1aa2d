#pragma once

#include "core/facing.h"
#include "world/items/item.h"

namespace umberlok {

class oDamsel : public oItem {
public:
    enum State { IDLE, RUN, THROWN, YELL, EXIT, SLAVE, KISS, DEAD = 99 };
    void kiss() {}
    void walkOutThrough(const Instance& door) { x = door.x + 8; }
    int hp = 4;
    int status = IDLE;
    int counter = 200;
    int stunMax = 120;
    int hit = 0;
    int burning = 0;
    int bloodLeft = 4;
    Facing facing = LEFT;
    bool invincible = false;
    bool dead = false;
    bool swimming = false;
};

}  // namespace umberlok
