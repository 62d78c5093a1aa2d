#pragma once

#include "engine/picture.h"

namespace umberlok {

Picture byLook(Picture explorer, Picture damsel, Picture tunnelMan);

}  // namespace umberlok
