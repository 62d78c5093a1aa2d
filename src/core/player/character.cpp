#include "core/player/character.h"

#include "core/common.h"

// STUB

namespace umberlok {

DEFINE_KIND(oCharacter, Body);

bool oCharacter::platformCharacterIs(Group group) const {
    return group == IN_AIR      ? state == JUMPING || state == FALLING
           : group == ON_LADDER ? state == CLIMBING
                                : state <= LOOKING_UP;
}

}  // namespace umberlok
