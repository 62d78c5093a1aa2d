#pragma once

#include "core/carryable.h"
#include "core/physics/body.h"
#include "core/physics/solid.h"

namespace umberlok {

class oSacAltarLeft : public oSolid {};

class oSacAltarRight : public oSacAltarLeft {};

class oKaliHead : public oDrawnSprite {};

void sacrifice(Carryable& body, Point at, double worth);

}  // namespace umberlok
