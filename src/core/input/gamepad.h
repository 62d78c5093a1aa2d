#pragma once

#include "engine/instance.h"

namespace umberlok {

class oGamepad : public Instance {
public:
    bool attackPressed = false;
    bool startPressed = false;
    bool select = false;
};

}  // namespace umberlok
