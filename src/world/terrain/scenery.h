#pragma once

#include "core/physics/solid.h"

namespace umberlok {

class oTikiTorch : public oDrawnSprite {};

// Crumbles when the ground under it goes.
class oGrave : public oDrawnSprite {
public:
    void create() override;
    void step() override;
    void onDestroy() override;
};

// Hangs under a block, and drops as an item when that is broken.
class oLamp : public oDrawnSprite {
public:
    void create() override { animationSpeed = 0.5; }
};

class oLampRed : public oLamp {};

// The two halves of the idol's pedestal.
class Pedestal : public oSolid {
public:
    void create() override { type = "Altar"; }
};

class oAltarLeft : public Pedestal {};
class oAltarRight : public Pedestal {};

// The statue that seals in the crown: its left side, its brow, its right side and the plug in its head.
class MoaiPart : public oSolid {
public:
    void create() override;
};

class oMoai : public MoaiPart {};
class oMoai2 : public MoaiPart {};
class oMoai3 : public MoaiPart {};
class oMoaiInside : public MoaiPart {};

// Veins of gold that can be laid over any block.
class oGold : public oDrawnSprite {
public:
    void onDestroy() override;
};

class oGoldBig : public oDrawnSprite {
public:
    void onDestroy() override;
};

// A mark on the cave's far wall.
class oCaveBG : public Instance {
public:
    void create() override;
};

}  // namespace umberlok
