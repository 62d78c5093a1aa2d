#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// Risen from a heap of bones, it marches from wall to wall and off any ledge.
class oSkeleton : public oEnemy {
public:
    enum State { IDLE, WALK };

    void create() override;
    void step() override;

private:
    void march();
};

}  // namespace umberlok
