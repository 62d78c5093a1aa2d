#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oCape : public oDrawnSprite {
public:
    bool open = false;
};

class oParachute : public oDrawnSprite {};

class oParaUsed : public Body {};

}  // namespace umberlok
