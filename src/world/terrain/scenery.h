#pragma once

#include "core/physics/body.h"
#include "core/physics/solid.h"
#include "engine/instance.h"

namespace umberlok {

class oTikiTorch : public oDrawnSprite {};

class oGrave : public oDrawnSprite {};

class oLamp : public oDrawnSprite {};

class oLampRed : public oLamp {};

class oAltarLeft : public oSolid {};

class oAltarRight : public oSolid {};

class oMoai : public oSolid {};

class oMoai2 : public oSolid {};

class oMoai3 : public oSolid {};

class oMoaiInside : public oSolid {};

class oGold : public oDrawnSprite {};

class oGoldBig : public oDrawnSprite {};

class oCaveBG : public Instance {};

}  // namespace umberlok
