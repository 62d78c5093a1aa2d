#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"

namespace umberlok {

class oBrick : public oSolid {};

class oLush : public oSolid {};

class oDark : public oSolid {};

class oTemple : public oSolid {};

class oBlock : public oSolid {};

class oXocBlock : public oSolid {};

class oHardBlock : public oSolid {};

class oAlienShip : public oSolid {};

class oBrickSmooth : public oSolid {};

class oSign : public oSolid {};

class oTempleFake : public oDrawnSprite {};

}  // namespace umberlok
