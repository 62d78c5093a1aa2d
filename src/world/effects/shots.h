#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oBullet : public Body {};

class oFly : public Body {};

class oLaser : public Body {};

class oLaserExplode : public Body {};

class oShotgunBlastLeft : public oDrawnSprite {};

class oShotgunBlastRight : public oDrawnSprite {};

}  // namespace umberlok
