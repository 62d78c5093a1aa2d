#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// A golden beetle of the dark levels: treasure that darts away from whoever comes for it.
class oScarab : public oEnemy {
public:
    void create() override;
    void step() override;
    void onDestroy() override;
    void touchPlayer(oPlayer1& player) override;

    int value = 0;

private:
    void dart();
    void bounceOffWalls();
};

}  // namespace umberlok
