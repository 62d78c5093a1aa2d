#pragma once

#include "frontend/scenes/doubles.h"

namespace umberlok {

// Runs the title room, two screens wide: the hall with the doors on the right, and the shortcut house on the left.
class oTitle : public Instance {
public:
    enum Entry { FIRST_LAUNCH, FROM_SCORES, BY_THE_ROPE, FROM_TUTORIAL };  // the values of global.titleStart
    enum Alarm { DROP_FLARE, CLIMB_DOWN };

    void create() override;
    void roomStart() override;
    void onAlarm(int which) override;
    void step() override;
    void draw() override;

    bool fadeOut = false;  // the player has climbed out, and the credits are near

private:
    void admitPlayer();

    int darkness = 0;  // frames since then
};

// The explorer sliding down the rope on a first launch, who becomes the player on landing.
class oPDummy4 : public Climber {
public:
    void step() override;
};

// The player climbing out of the room, and so out of the game.
class oPDummy5 : public Body {
public:
    void create() override;
    void step() override;
};

}  // namespace umberlok
