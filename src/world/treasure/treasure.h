#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oTreasure : public Body {
public:
    void collect() {}
    int value = 0;
    bool canCollect = false;
};

class oGoldChunk : public oTreasure {};

class oGoldNugget : public oTreasure {
public:
    void delayCollection() {}
};

class oGoldBar : public oTreasure {};

class oGoldBars : public oTreasure {};

class oEmerald : public oTreasure {};

class oSapphire : public oTreasure {};

class oRuby : public oTreasure {};

class oEmeraldBig : public oTreasure {};

class oSapphireBig : public oTreasure {};

class oRubyBig : public oTreasure {};

class oDiamond : public oTreasure {};

oTreasure& spawnBigGem(double x, double y);

}  // namespace umberlok
