/*
 * Moves bombs and ropes between the run's counts and the world. The count drops as an instance is
 * spawned, and cycleHand raises it again when an unlit bomb or a rope goes back, so a supply is
 * either counted or out. The FromSupplies functions spend straight from the count, while
 * useHeldRope uses up a rope whose count was paid when it was taken out. Apart from cycleHand, the
 * functions here do not check that a count is above 0, so that is up to their callers.
 */
#include "core/player/supplies.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/bow.h"
#include "core/player/player.h"
#include "world/items/bomb.h"
#include "world/items/rope.h"

namespace umberlok {
namespace {

oBomb& takeOutBomb(const oPlayer1& player) {
    --global.bombs;
    auto& bomb = spawn<oBomb>(player.x, player.y);
    bomb.sticky = global.hasStickyBombs;
    return bomb;
}

oRopeThrow& takeOutRope(const oPlayer1& player) {
    --global.rope;
    return spawn<oRopeThrow>(player.x, player.y);
}

// Whatever was in the hand vanishes, and the main item lives on as its type.
void swapFor(oPlayer1& player, oItem& supply) {
    // Read before putAway and take, and written back after both, so that whatever they do to the
    // field does not last.
    const std::string_view mainItem = player.pickupItemType;
    player.putAway();
    player.take(supply);
    player.pickupItemType = mainItem;
}

void throwUp(const oPlayer1& player, oRopeThrow& rope) {
    rope.armed = true;
    // A held rope may lie beside the player, so it is brought into the player's column before it
    // rises.
    rope.x = rope.px = player.x;
    rope.xVel = 0;
    rope.yVel = -12;
}

// The line between two columns of cells that lies about a cell ahead.
Point seamAhead(const oPlayer1& player) {
    // At x 100 facing right this is 116, whose nearest multiple of 16 is 112.
    return {snapped(player.x + CELL * sign(player.facing), CELL), snapped(player.y, 1)};
}

// The middle of a column beside the seam in which a rope can drop, if there is one.
std::optional<Point> openColumn(Point seam, Facing preferred) {
    // For a seam at 112 the middles are 104 and 120. A thin strip one cell deep has to be free of
    // solids, and if both are blocked the result is empty.
    for (const Facing side : {preferred, opposite(preferred)}) {
        const double middle = seam.x + 8 * sign(side);
        if (!findIn<oSolid>(middle, seam.y, middle - sign(side), seam.y + CELL)) return Point{middle, seam.y};
    }
    return {};
}

void layHeldRope(const oPlayer1& player, const oRopeThrow& rope) {
    const Point seam = seamAhead(player);
    // Stays the seam itself if neither branch below applies. It becomes empty when openColumn
    // finds both sides blocked, and the rope is then tossed loose.
    std::optional<Point> top = seam;
    if (player.x < seam.x && !solidAt(player.x + 2, player.y)) {
        top = openColumn(seam, LEFT);
    } else if (!solidAt(player.x - 2, player.y)) {
        top = openColumn(seam, RIGHT);
    }
    if (top) {
        spawn<oRopeThrow>(*top).unroll();
        return;
    }
    // The caller destroys the held rope in either case, so the tossed one is a new instance.
    auto& loose = spawn<oRopeThrow>(rope.x, rope.y);
    loose.xVel = 3.2 * sign(player.facing);
    loose.yVel = 0.5;
}

}  // namespace

// With 2 bombs and 3 ropes, the first press leaves 1 bomb counted, the second puts it back and
// leaves 2 ropes, and the third restores both counts and the main item. A lit bomb cannot be put
// away.
void cycleHand(oPlayer1& player) {
    Carryable* thing = player.holdItem.get();
    if (const auto* bomb = player.holding<oBomb>()) {
        if (bomb->isLit()) return;
        ++global.bombs;
        if (global.rope > 0) {
            swapFor(player, takeOutRope(player));
        } else {
            thing->destroy();  // which brings the main item back
        }
    } else if (player.holding<oRopeThrow>()) {
        ++global.rope;
        thing->destroy();
    } else if (!thing || (!thing->heavy && thing->cost == 0)) {
        if (global.bombs <= 0 && global.rope <= 0) return;
        scrFireBow(player);
        if (global.bombs > 0) {
            swapFor(player, takeOutBomb(player));
        } else {
            swapFor(player, takeOutRope(player));
        }
    }
}

void throwBombFromSupplies(const oPlayer1& player) {
    oBomb& bomb = takeOutBomb(player);
    bomb.light();
    bomb.makeSafe();
    bomb.xVel = 8 * sign(player.facing) + player.xVel;
    bomb.yVel = player.kDown ? 3 : player.kUp ? -9 : -3;
    // Laid down rather than thrown: a standing player gives it 8 * 0.1 = 0.8 sideways.
    if (player.kDown && player.isOnGround()) bomb.xVel *= 0.1;
    playSound(sndThrow);
}

void useRopeFromSupplies(const oPlayer1& player) {
    if (player.kDown) {
        const Point seam = seamAhead(player);
        const std::optional<Point> top = openColumn(seam, opposite(player.facing));
        // Leaves before the count is touched, so a rope that finds no room costs nothing.
        if (!top || solidAt(player.x + 8 * sign(player.facing), player.y)) return;
        --global.rope;
        spawn<oRopeThrow>(*top).unroll();
    } else if (player.colTop) {
        return;
    } else {
        throwUp(player, takeOutRope(player));
    }
    playSound(sndThrow);
}

void useHeldRope(oPlayer1& player, oRopeThrow& rope) {
    if (player.kDown) {
        layHeldRope(player, rope);
        rope.destroy();
    } else if (player.colTop) {
        return;
    } else {
        // The held instance itself flies, so it is let go here, whereas a laid rope is replaced by
        // a new one and destroyed.
        throwUp(player, rope);
        player.letGo();
    }
    playSound(sndThrow);
}

}  // namespace umberlok
