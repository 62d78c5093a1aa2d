#include "world/items/rope.h"

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/effects.h"
#include "pictures/items.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr int SEGMENT_LENGTH = 8;
constexpr int MOST_SEGMENTS = 16;
constexpr int HALF_CELL = CELL / 2;

}  // namespace

DEFINE_KIND(oRopeThrow, oItem).picture(sRopeEnd);
DEFINE_KIND(oRopeTop, Body).picture(sRopeTop).depth(Depth::LADDER);
DEFINE_KIND(oRope, oLadder).picture(sRope);
DEFINE_KIND(oRopeBurn, oDrawnSprite).picture(sRopeBurn).depth(Depth::FRONT);

void oRopeThrow::create() {
    oItem::create();
    type = "Rope";
}

void oRopeThrow::step() {
    oItem::step();
    if (destroyed()) return;
    if (armed && yVel >= 0) catchHold();
    if (falling) payOut();
}

void oRopeThrow::takeBlast(Point centre) {
    if (!falling) oItem::takeBlast(centre);
}

// In the middle of a column: the one on the thrower's side of the nearest grid line, unless that is rock.
void oRopeThrow::catchHold() {
    x = snapped(x, CELL);
    y = snapped(y, CELL);
    const int shift = HALF_CELL * sign(facingToward(x, px));
    x += solidAt(x + shift, y) ? -shift : shift;
    unroll();
}

void oRopeThrow::unroll() {
    spawn<oRopeTop>(x, y);
    armed = false;
    falling = true;
    xVel = yVel = 0;
}

void oRopeThrow::payOut() {
    xVel = yVel = 0;
    y += SEGMENT_LENGTH;
    if (++fallCount > MOST_SEGMENTS || isCollisionBottom(1)) {
        destroy();
    } else {
        spawn<oRope>(x - HALF_CELL, y);
    }
}

void oRopeTop::create() {
    type = "Rope";
}

void oRope::create() {
    type = "Rope";
}

void oRope::step() {
    if (!burnTimer) {
        if (findAt<oLava>(x + 12, y)) spawn<oRopeBurn>(x + HALF_CELL, y);
        return;
    }
    if (auto* climber = findAt<oPlayer1>(x + 12, y + 4); climber && climber->state == oPlayer1::CLIMBING) {
        climber->state = oPlayer1::FALLING;
    }
    destroy();
}

// It burns before it climbs, or the last piece left in the lava would feed new fires for ever.
void oRopeBurn::step() {
    if (findAt<oRope>(x, y)) nearest<oRope>(x, y)->burnTimer = true;
    --y;
    if (solidAt(x, y) || !findIn<oRope>(x - 1, y - SEGMENT_LENGTH, x + 1, y + SEGMENT_LENGTH)) destroy();
}

}  // namespace umberlok
