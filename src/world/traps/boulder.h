#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"

namespace umberlok {

class oGiantTikiHead : public oDrawnSprite {};

class oBoulder : public oSolid {};

}  // namespace umberlok
