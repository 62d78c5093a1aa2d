#pragma once

#include "engine/instance.h"

namespace umberlok {

// The digger of the shortcuts.
class oTunnelMan : public Instance {};

}  // namespace umberlok
