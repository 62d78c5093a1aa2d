#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oGhost;

// Gold and gems, which the player collects by touch. The origin is the centre, and the kinds are rows of a table.
class oTreasure : public Body {
public:
    void create() override;
    void step() override;
    void onAlarm(int /*which*/) override { canCollect = true; }

    void collect();          // pays, is counted and is gone
    void delayCollection();  // lets it fly for a moment first

    int value = 0;  // in the caves: each deeper area adds a quarter
    bool canCollect = true;

protected:
    oTreasure() = default;

private:
    void tumble();
    void sinkInLava();

    double myGrav = 0.6;
};

// The ghost's touch makes a diamond of it.
class BigGem : public oTreasure {
public:
    void turnToDiamond(oGhost& ghost);

protected:
    BigGem() = default;
};

class oGoldChunk : public oTreasure {};

class oGoldNugget : public oTreasure {};

class oGoldBar : public oTreasure {};

class oGoldBars : public oTreasure {};

class oEmerald : public oTreasure {};

class oSapphire : public oTreasure {};

class oRuby : public oTreasure {};

class oEmeraldBig : public BigGem {};

class oSapphireBig : public BigGem {};

class oRubyBig : public BigGem {};

class oDiamond : public oTreasure {};

// An emerald, a sapphire or a ruby, each as likely as the others.
oTreasure& spawnSmallGem(double x, double y);
oTreasure& spawnBigGem(double x, double y);

}  // namespace umberlok
