#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// One cell of a wooden ladder.
class oLadderOrange : public oLadder {};

class oVine : public oLadder {};

// Where a vine can be stood on.
class oVineTop : public oLadderTop {};

}  // namespace umberlok
