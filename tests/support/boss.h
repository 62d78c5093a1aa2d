#pragma once

#include "support/scene.h"

namespace umberlok {

// Has the final boss slam down on one spot until it has sunk. Tells whether it did.
[[nodiscard]] bool lureBossIntoLava(Game& game);

}  // namespace umberlok
