#include "world/effects/particles.h"

#include "core/common.h"
#include "pictures/effects.h"

// STUB

namespace umberlok {

DEFINE_KIND(oDetritus, Body);
DEFINE_KIND(oBlood, oDetritus).picture(sBlood);
DEFINE_KIND(oFlame, oDetritus).picture(sFlame);
DEFINE_KIND(oBone, oDetritus).picture(sBone);
DEFINE_KIND(oRubblePiece, Body);
DEFINE_KIND(oRubble, oRubblePiece).picture(sRubble);
DEFINE_KIND(oRubbleSmall, oRubblePiece).picture(sRubbleSmall);
DEFINE_KIND(oRubbleDark, oRubblePiece).picture(sRubbleDark);
DEFINE_KIND(oRubbleDarkSmall, oRubblePiece).picture(sRubbleDarkSmall);
DEFINE_KIND(oDrip, oRubblePiece).picture(sDrip);
DEFINE_KIND(oLavaDrip, oRubblePiece).picture(sLavaDrip);
DEFINE_KIND(oLeaf, oRubblePiece).picture(sLeaf);
DEFINE_KIND(oBloodSpark, Body).picture(sBloodSpark);
DEFINE_KIND(oBubble, Body).picture(sBubble);
DEFINE_KIND(oBurn, Body).picture(sBurn);
DEFINE_KIND(oPoof, Body).picture(sPoof);
DEFINE_KIND(oSmokePuff, Body).picture(sSmokePuff);
DEFINE_KIND(oFlareSpark, Body).picture(sFlareSpark);

void scrCreateBlood(double /*x*/, double /*y*/, int /*drops*/) {}

void scrCreateFlame(double /*x*/, double /*y*/, int /*flames*/) {}

}  // namespace umberlok
