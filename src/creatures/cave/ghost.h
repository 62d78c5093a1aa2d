#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// Comes for a player who lingers. It drifts through walls, on screen or off, and its touch is death.
class oGhost : public oEnemy {
public:
    enum State { IDLE, ATTACK };

    void create() override;
    void step() override;
    void animationEnd() override;
    void touchPlayer(oPlayer1& player) override;

private:
    int startingState() const override { return ATTACK; }
    void haunt(const oPlayer1& player);
};

// Brings the ghost in from beyond the edge of the view, unless it has already come in this level.
void summonGhost();

}  // namespace umberlok
