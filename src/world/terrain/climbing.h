#pragma once

#include "core/physics/solid.h"

namespace umberlok {

class oLadderOrange : public oLadder {};

class oVine : public oLadder {};

class oVineTop : public oLadderTop {};

}  // namespace umberlok
