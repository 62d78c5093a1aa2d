#pragma once

#include "core/physics/body.h"
#include "engine/instance.h"

namespace umberlok {

class oTransition : public Instance {};

class oPDummy : public Body {};

}  // namespace umberlok
