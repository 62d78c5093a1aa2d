#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// Slippery. Now and then there is a caveman in it.
class oIce : public oSolid {
public:
    void create() override;
    void onDestroy() override;
};

// Icicles that drip from the block above.
class oIceBottom : public oDrawnSprite {
public:
    enum Alarm { DRIPS };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
};

// Wears away under the player, and never mends.
class oThinIce : public oSolid {
public:
    void step() override;

    int thickness = 60;
};

// Comes to, dazed, when his ice is gone.
class oFrozenCaveman : public oDrawnSprite {
public:
    void step() override;
    void onDestroy() override;
};

}  // namespace umberlok
