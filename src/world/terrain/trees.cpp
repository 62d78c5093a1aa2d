#include "world/terrain/trees.h"

#include "core/common.h"
#include "pictures/terrain.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTree, oSolid).picture(sTreeTrunk);
DEFINE_KIND(oTreeBranch, oPlatform).picture(sTreeBranch);
DEFINE_KIND(oLeaves, oPlatform).picture(sLeaves);

}  // namespace umberlok
