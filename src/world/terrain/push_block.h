#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// Characters shove it along. It sinks in lava with whatever is stacked on it.
class oPushBlock : public oMoveableSolid {
public:
    void create() override;
    void step() override;
    void leftRoom() override { destroy(); }
    void onDestroy() override;
};

// Ice that the Yeti King's yell has shaken loose.
class oIceBlock : public oMoveableSolid {
public:
    void create() override;
    void step() override;
    void onDestroy() override;
};

}  // namespace umberlok
