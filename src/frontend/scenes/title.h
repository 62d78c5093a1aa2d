#pragma once

#include "engine/instance.h"

namespace umberlok {

class oTitle : public Instance {};

class oPDummy5 : public Instance {};

}  // namespace umberlok
