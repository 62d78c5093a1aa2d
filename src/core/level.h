#pragma once

#include "engine/instance.h"

namespace umberlok {

// Starts a level's share of the run, then shakes the view and keeps a dark level dark.
class oLevel : public Instance {
public:
    void create() override;
    void step() override;
    void draw() override;

    double darkness = 0;     // how opaque the black over the view is
    bool musicFade = false;  // the player has been warned of the ghost
};

}  // namespace umberlok
