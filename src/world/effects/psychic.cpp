#include "world/effects/psychic.h"

#include "core/common.h"
#include "pictures/effects.h"

// STUB

namespace umberlok {

DEFINE_KIND(oPsychicWave, Body).picture(sPsychicWave);
DEFINE_KIND(oPsychicWaveP, Body).picture(sPsychicWaveP);
DEFINE_KIND(oPsychicCreate, Body).picture(sPsychicCreate);
DEFINE_KIND(oPsychicCreate2, Body).picture(sPsychicCreate2);
DEFINE_KIND(oPsychicCreateP, Body).picture(sPsychicCreateP);
DEFINE_KIND(oYellowBall, Body).picture(sYellowBall);

}  // namespace umberlok
