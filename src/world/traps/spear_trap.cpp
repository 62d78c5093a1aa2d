/*
 * Each pillar cell looks for prey level with it and spawns a spear picture in the neighbouring
 * cell on that side. A cooldown spaces the thrusts. The spears find their way back to the trap
 * through their picture, and vanish if it is gone or when their animation ends.
 */
#include "world/traps/spear_trap.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/enemy.h"
#include "pictures/traps.h"
#include "world/items/item.h"
#include "world/terrain/digging.h"

namespace umberlok {
namespace {

constexpr int COOLDOWN = 50;
constexpr double REACH = 64;
constexpr double HEIGHT_TOLERANCE = 4;

}  // namespace

DEFINE_KIND(SpearTrap, oSolid);
DEFINE_KIND(oSpearTrapTop, SpearTrap).picture(sSpearTrap1);
DEFINE_KIND(oSpearTrapLit, oSpearTrapTop).picture(sSpearTrapLit);
DEFINE_KIND(oSpearTrapBottom, SpearTrap).picture(sSpearTrap2);
DEFINE_KIND(oSpearsLeft, oDrawnSprite).picture(sSpearsLeft).depth(Depth::BURIED);

void SpearTrap::step() {
    countDown(cooldown);
    if (cooldown == 0) {
        if (const auto side = sideOfPrey()) thrust(*side);
    }
    // A cell in view with nothing solid beneath it is destroyed, so a pillar that loses its base
    // comes down.
    if (view().contains(x, y, 8) && !solidAt(x, y + CELL)) destroy();
}

// With prey on both sides, it goes for the left.
std::optional<Facing> SpearTrap::sideOfPrey() const {
    struct Prey {
        const Instance* body;
        double inset;      // of its origin from the corner of a cell
        double leftUntil;  // from the trap's left side
    };
    std::optional<Facing> side;
    for (const auto& [body, inset, leftUntil] :
         {Prey{thePlayer(), 8, 0}, Prey{nearest<oEnemy>(x, y), 0, 0}, Prey{nearest<oMoveableSolid>(x, y), 0, 0},
          Prey{nearest<oItem>(x, y), 8, 8}}) {
        // For a trap at (100, 100) and a player at (140, 109), the height is 1 off, the distance
        // from (108, 108) is about 32, and 140 is past 108, so the answer is RIGHT. A player
        // between x 100 and 108 gives no side.
        if (!body || std::abs(body->y - (y + inset)) >= HEIGHT_TOLERANCE) continue;
        if (pointDistance(x + inset, y + inset, body->x, body->y) >= REACH) continue;
        // Left returns at once while right is only remembered, so a later candidate can still turn
        // the answer to the left.
        if (body->x < x + leftUntil) return LEFT;
        if (body->x > x + inset) side = RIGHT;
    }
    return side;
}

void SpearTrap::thrust(Facing side) {
    spawn<oSpearsLeft>(x + CELL * sign(side), y).picture = side == LEFT ? sSpearsLeft : sSpearsRight;
    cooldown = COOLDOWN;
}

void SpearTrap::onDestroy() {
    crumble(*this, Rubble::Tan);
    // Removing a solid cell can open a way for water, so the liquids are marked for a new check.
    global.checkWater = true;
}

void oSpearTrapTop::create() {
    SpearTrap::create();
    animationSpeed = 0.5;
}

void oSpearsLeft::step() {
    // The picture tells which side the spears are on, and so where their trap must stand.
    if (!findAt<SpearTrap>(picture == sSpearsLeft ? x + CELL : x - CELL, y)) destroy();
}

}  // namespace umberlok
