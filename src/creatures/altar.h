#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// Half of Kali's altar. Whoever breaks it, or digs the ground from under it, is punished.
class oSacAltarLeft : public oSolid {
public:
    void create() override;
    void step() override;
    void onDestroy() override;

private:
    bool defile = true;
};

// The half at which her gifts appear.
class oSacAltarRight : public oSacAltarLeft {};

// The head of the statue behind the altar. It is full of spiders.
class oKaliHead : public oDrawnSprite {
public:
    enum Alarm { OPENS };

    void create() override;
    void onAlarm(int which) override;
};

}  // namespace umberlok
