#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// Crawls to and fro on its ledge, and pays the player no heed.
class oSnake : public oEnemy {
public:
    enum State { IDLE, WALK };

    void create() override;
    void step() override;

private:
    void crawl();
};

}  // namespace umberlok
