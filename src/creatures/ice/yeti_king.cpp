#include "creatures/ice/yeti_king.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oYetiKing, oEnemy).picture(sYetiKingLeft);

}  // namespace umberlok
