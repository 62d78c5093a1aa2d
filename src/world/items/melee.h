#pragma once

#include "core/physics/body.h"

namespace umberlok {

class MeleeHit : public oDrawnSprite {
public:
    int damage = 1;
    bool puncture = false;
};

class oWhip : public MeleeHit {};

class oSlash : public oWhip {};

class oMattockHit : public oWhip {};

class oWhipPre : public MeleeHit {};

class oMachetePre : public oWhipPre {};

class oMattockPre : public oWhipPre {};

}  // namespace umberlok
