#pragma once

#include "engine/instance.h"

namespace umberlok {

class oLevel5Sign : public Instance {};

class oLevel9Sign : public Instance {};

class oLevel13Sign : public Instance {};

class oQuitSign : public Instance {};

class oScoresSign : public Instance {};

class oStartSign : public Instance {};

class oTutorialSign : public Instance {};

class oResetSign : public Instance {};

}  // namespace umberlok
