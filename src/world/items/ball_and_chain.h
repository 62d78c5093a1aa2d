#pragma once

#include "core/physics/body.h"
#include "world/items/item.h"

namespace umberlok {

class oPlayer1;

// Kali's punishment: an iron ball that the player has to drag or carry.
class oBall : public oItem {
public:
    static constexpr double CHAIN_LENGTH = 24;

    void create() override;
    void step() override;

private:
    void dragAfter(const oPlayer1& player);
};

// One of the links between the ball and the player.
class oChain : public oDrawnSprite {
public:
    static constexpr int LINKS = 4;

    void create() override;
    void step() override;

    int linkVal = 2;  // its place, counted from the ball

protected:
    void hangBetween(const Instance& ball, Point ankle);
};

void fastenBallAndChain(double x, double y);

}  // namespace umberlok
