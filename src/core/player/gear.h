#pragma once

#include "core/physics/body.h"

// The gear that shows on the player as instances of its own.

namespace umberlok {

class oItem;
class oPDummy;
class oPlayer1;

// The cape as it is worn, by the player or by their double between levels.
class oCape : public oDrawnSprite {
public:
    void step() override;

    bool open = false;  // spread for a glide

private:
    void dress(const oPDummy& wearer);
    void dress(const oPlayer1& wearer);
    void hangOverBack(const Instance& wearer);
    void trailBehind(const Instance& wearer, int side, Picture shape);
};

// The open canopy over a falling player.
class oParachute : public oDrawnSprite {
public:
    void step() override;
    void animationEnd() override;

    void touchItem(const oItem& item);
};

// A spent canopy, which sinks to the floor and fades.
class oParaUsed : public Body {
public:
    void create() override;
    void step() override;

private:
    int life = 40;
};

// These do nothing without a cape.
bool isCapeOpen();
void closeCape();
void toggleCape();

}  // namespace umberlok
