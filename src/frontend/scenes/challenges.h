#pragma once

#include "engine/instance.h"

namespace umberlok {

class oSunRoom : public Instance {
public:
    bool highscore = false;
    int points = 0;
};

class oMoonRoom : public Instance {
public:
    void stopClock() {}
    bool highscore = false;
    int baskets = 0;
    int timer = 0;
};

class oStarsRoom : public Instance {
public:
    bool highscore = false;
    int kills = 0;
};

class oTarget : public Instance {};

}  // namespace umberlok
