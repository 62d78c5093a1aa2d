#include "world/treasure/treasure.h"

#include "core/common.h"
#include "pictures/items.h"

// STUB

namespace umberlok {

DEFINE_KIND(oTreasure, Body);
DEFINE_KIND(oGoldChunk, oTreasure).picture(sGoldChunk);
DEFINE_KIND(oGoldNugget, oTreasure).picture(sGoldNugget);
DEFINE_KIND(oGoldBar, oTreasure).picture(sGoldBar);
DEFINE_KIND(oGoldBars, oTreasure).picture(sGoldBars);
DEFINE_KIND(oEmerald, oTreasure).picture(sEmerald);
DEFINE_KIND(oSapphire, oTreasure).picture(sSapphire);
DEFINE_KIND(oRuby, oTreasure).picture(sRuby);
DEFINE_KIND(oEmeraldBig, oTreasure).picture(sEmeraldBig);
DEFINE_KIND(oSapphireBig, oTreasure).picture(sSapphireBig);
DEFINE_KIND(oRubyBig, oTreasure).picture(sRubyBig);
DEFINE_KIND(oDiamond, oTreasure).picture(sDiamond);

oTreasure& spawnBigGem(double x, double y) {
    return spawn<oEmeraldBig>(x, y);
}

}  // namespace umberlok
