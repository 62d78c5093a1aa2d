#pragma once

#include <string>

#include "core/physics/body.h"

namespace umberlok {

class oMsgSign : public oDrawnSprite {
public:
    std::string message;
};

}  // namespace umberlok
