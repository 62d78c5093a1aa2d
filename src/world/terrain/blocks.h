#pragma once

#include <optional>

#include "core/physics/solid.h"
#include "world/terrain/edges.h"

namespace umberlok {

struct Rock;

// The rock that an area is made of. Its gold is its picture, so a block that is dressed as a surface holds none.
class AreaBlock : public oSolid {
public:
    void draw() override;
    void onDestroy() override;

protected:
    void formOf(const Rock& rock);
    void rollForRiches(bool barren = false);  // a barren rock still makes the roll
    virtual bool holdsRichVein() const;

private:
    void buryLoot() const;
    void tellNeighbours() const;

    const Rock* rock_ = nullptr;
    std::optional<OpenSides> openSides_;  // worked out when first drawn, and again after a neighbour comes or goes
};

class oBrick : public AreaBlock {
public:
    void create() override;
};

class oLush : public AreaBlock {
public:
    void create() override;
};

class oDark : public AreaBlock {
public:
    void create() override;
};

class oTemple : public AreaBlock {
public:
    void create() override;
    void onDestroy() override;

private:
    bool holdsRichVein() const override;
};

// Hides a temple door in the wall, and turns into real brick once the door has dropped.
class oTempleFake : public oDrawnSprite {
public:
    void step() override;
    void draw() override;
};

// A loose block of cut stone.
class oBlock : public oSolid {
public:
    void create() override;
    void onDestroy() override;
};

// A stone of the gem vault in the city of gold. Its share of the vault's face is a tile.
class oXocBlock : public oSolid {
public:
    void onDestroy() override;
};

class oHardBlock : public oSolid {};

// The hull of the alien craft.
class oAlienShip : public oSolid {
public:
    void onDestroy() override;
};

// A shop's floor.
class oBrickSmooth : public oSolid {
public:
    void onDestroy() override;
};

// Says what a shop sells.
class oSign : public oSolid {
public:
    void onDestroy() override;
};

}  // namespace umberlok
