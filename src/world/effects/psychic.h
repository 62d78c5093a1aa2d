#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oPsychicWave : public Body {};

class oPsychicWaveP : public Body {};

class oPsychicCreate : public Body {};

class oPsychicCreate2 : public Body {};

class oPsychicCreateP : public Body {};

class oYellowBall : public Body {};

}  // namespace umberlok
