#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// Hangs under a ceiling until the player passes below, then gives chase.
class oBat : public oEnemy {
public:
    enum State { HANG, ATTACK };

    void create() override;
    void step() override;

private:
    void watchFor(const oPlayer1& prey);
    void chase(const oPlayer1& prey);
    void returnToCeiling();
    bool hasCeiling() const { return solidAt(x + 8, y - 1); }
};

}  // namespace umberlok
