#pragma once

#include "engine/instance.h"

namespace umberlok {

class oRoom : public Instance {};

void buildRoomAt(const oRoom& marker);

}  // namespace umberlok
