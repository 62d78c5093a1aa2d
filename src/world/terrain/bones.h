#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oBones : public Body {};

class oFakeBones : public Body {};

}  // namespace umberlok
