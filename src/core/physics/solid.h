#pragma once

#include "core/physics/body.h"

// The kinds that the probes and the mover look for.

namespace umberlok {

class oCharacter;

class oSolid : public Body {
public:
    void create() override;
    void readNote(std::string_view note) override;
    void draw() override;
    void onDestroy() override;

    // Whether a character, or any when none is named, is within n pixels of that side of this solid.
    bool isCollisionCharacterLeft(int n, const oCharacter* who = nullptr) const;
    bool isCollisionCharacterRight(int n, const oCharacter* who = nullptr) const;
    bool isCollisionCharacterTop(int n, const oCharacter* who = nullptr) const;
    bool isCollisionCharacterBottom(int n, const oCharacter* who = nullptr) const;

    bool invincible = false;
    bool shopWall = false;
    bool cleanDeath = false;    // leaves no rubble and no loot
    bool viscidTop = false;     // carries along whoever stands on it
    std::string_view treasure;  // the gem that the generator has set into it

protected:
    void angerKeepersIfShopWall() const;

private:
    bool isTouchedBy(const oCharacter* who, Rect (Body::*side)(int) const, int n) const;
};

// Moved by the world's physics step, which has it carry and shove characters but does not stop it at other solids.
class oMovingSolid : public oSolid {};

// Characters push it, and it falls.
class oMoveableSolid : public oSolid {
public:
    // Lowers the stack that rests on this block, as it sinks.
    void scrMoveableSolidRecurseDrop() const;

    static constexpr double SINKING_SPEED = 0.05;
    double myGrav = 0.6;
};

// Lava is a kind of water too: see `type`.
class oWater : public oDrawnSprite {
public:
    void create() override;
};

// Characters land on it from above; everything passes through it otherwise.
class oPlatform : public Body {};

class oLadder : public Body {};

class oLadderTop : public oPlatform {};

class oBackdrop : public Instance {};

class oForeground : public Instance {};

// Terrain pictures are cut from a texture of 4 x 4 cells, one frame a cell, so that a wall does not look like a grid.
// Draws such a picture with the frame for its place, and any other as usual.
void drawAsTerrain(const Instance& block);
int terrainFrameAt(double x, double y);

}  // namespace umberlok
