/*
 * Lets piles of bones fall to the floor, and raises a skeleton from a fake one. Both kinds fall
 * through settle; a fake pile near the player changes picture, and the end of that animation swaps
 * it for the skeleton.
 */
#include "world/terrain/bones.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/cave/skeleton.h"
#include "pictures/creatures.h"
#include "pictures/effects.h"

namespace umberlok {
namespace {

// It keeps its speed on landing, and falls on with that if the ground goes.
void settle(Body& pile) {
    constexpr double GRAVITY = 0.2;
    if (!solidAt(pile.x + 8, pile.y + 16)) {
        pile.y += pile.yVel;
        pile.yVel += GRAVITY;
    }
    // Lifts a pile that fell too far into the ground by one pixel a step.
    if (solidAt(pile.x + 8, pile.y + 15)) --pile.y;
}

}  // namespace

DEFINE_KIND(oBones, Body).picture(sBones).depth(Depth::LADDER);
DEFINE_KIND(oFakeBones, Body).picture(sFakeBonesLeft).depth(Depth::LADDER);

void oBones::step() {
    settle(*this);
}

void oFakeBones::step() {
    if (!view().contains(x, y, CELL, 0)) return;
    settle(*this);
    const oPlayer1* player = thePlayer();
    // Distances run from the pile's centre: less than 8 up or down and less than 64 to either
    // side.
    if (player && std::abs(player->y - (y + 8)) < 8 && std::abs(player->x - (x + 8)) < 64) picture = sSkeletonCreateL;
}

void oFakeBones::animationEnd() {
    if (picture != sSkeletonCreateL) return;
    spawn<oSkeleton>(x, y);
    destroy();
}

}  // namespace umberlok
