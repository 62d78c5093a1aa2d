#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oDetritus : public Body {
public:
    int life = 60;
    double grav = 0.6;
    bool bounce = true;
};

class oBlood : public oDetritus {
public:
    bool collectible = false;
};

class oFlame : public oDetritus {};

class oBone : public oDetritus {};

class oRubblePiece : public Body {};

class oRubble : public oRubblePiece {};

class oRubbleSmall : public oRubblePiece {};

class oRubbleDark : public oRubblePiece {};

class oRubbleDarkSmall : public oRubblePiece {};

class oDrip : public oRubblePiece {};

class oLavaDrip : public oRubblePiece {};

class oLeaf : public oRubblePiece {};

class oBloodSpark : public Body {};

class oBubble : public Body {};

class oBurn : public Body {};

class oPoof : public Body {};

class oSmokePuff : public Body {};

class oFlareSpark : public Body {};

void scrCreateBlood(double x, double y, int drops);
void scrCreateFlame(double x, double y, int flames);

}  // namespace umberlok
