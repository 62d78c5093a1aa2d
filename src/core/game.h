#pragma once

#include "engine/instance.h"

namespace umberlok {

class oGame : public Instance {
public:
    void create() override;
    void step() override;
    int time = 1;
    bool paused = false;
    int drawStatus = 0;
    int moneyCount = 0;
    bool damsel = false;
    bool idol = false;
    bool altar = false;
    bool genSupplyShop = false;
    bool genBombShop = false;
    bool genWeaponShop = false;
    bool genRareShop = false;
    bool genClothingShop = false;
};

oGame* theGame();
int physicsTime();

}  // namespace umberlok
