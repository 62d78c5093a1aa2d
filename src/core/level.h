#pragma once

#include "engine/instance.h"

namespace umberlok {

class oLevel : public Instance {
public:
    double darkness = 0;
    bool musicFade = false;
};

}  // namespace umberlok
