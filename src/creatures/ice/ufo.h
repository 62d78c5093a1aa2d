#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// Keeps a little way above the player, swaying from side to side, and fires straight down.
class oUFO : public oEnemy {
public:
    enum State { SEARCH, DESTROY, BLAST };

    void create() override;
    void step() override;
    void animationEnd() override;

private:
    void search(const oPlayer1& prey);
    void takeAim(const oPlayer1& player);
    void blast();
    bool sway(int reach);  // tells whether it turned at the end of its reach
    void veerOffWalls(int reach);

    bool alerted = false;
    int shift = 0;  // how far it has swayed to the right
    Facing swaying = RIGHT;
};

// A UFO shot down: it falls burning, and blows up on whatever it meets.
class oUFOCrash : public Body {
public:
    enum Alarm { SMOKES };

    void create() override;
    void step() override;
    void onAlarm(int which) override;
    void leftRoom() override;

    void hitSolid(oSolid& /*solid*/) { blowUp(); }
    void hitCreature(oEnemy& /*creature*/) { blowUp(); }

private:
    void blowUp();
};

}  // namespace umberlok
