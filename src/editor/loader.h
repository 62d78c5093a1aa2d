#pragma once

#include <string>

#include "engine/instance.h"

namespace umberlok {

class oLoadLevel : public Instance {
public:
    std::string music;
};

}  // namespace umberlok
