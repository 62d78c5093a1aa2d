#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oExplosion : public oDrawnSprite {};

void explode(double x, double y);

}  // namespace umberlok
