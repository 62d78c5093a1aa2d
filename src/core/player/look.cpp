#include "core/player/look.h"

#include "core/common.h"

// STUB

namespace umberlok {

Picture byLook(Picture explorer, Picture damsel, Picture tunnelMan) {
    return global.isDamsel ? damsel : global.isTunnelMan ? tunnelMan : explorer;
}

}  // namespace umberlok
