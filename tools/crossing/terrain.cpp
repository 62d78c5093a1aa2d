/*
 * Reduces the instances in the current room to a grid of content bits, and lets the search edit
 * its copies of that grid. ofCurrentRoom sizes the grid before it marks one kind after another,
 * because add ignores spots outside it. Bits are only ever added while marking, so a cell can hold
 * several things and the order of the kinds does not matter.
 */
#include "crossing/terrain.h"

#include "core/common.h"
#include "world/terrain/ice.h"
#include "world/terrain/liquids.h"
#include "world/terrain/trees.h"
#include "world/traps/crushers.h"
#include "world/traps/footing.h"
#include "world/traps/spikes.h"

namespace umberlok::crossing {
namespace {

int contentsOfSolid(const oSolid& solid) {
    if (solid.is<oSmashTrap>()) return 0;  // it roams like a creature
    int contents = SOLID;
    if (solid.is<oTree>()) contents |= TRUNK;
    if (solid.is<oMoveableSolid>()) contents |= PUSHABLE;
    if (solid.is<oDarkFall>() || solid.is<oThinIce>()) contents |= SHAKY;
    if (solid.invincible || solid.shopWall) contents |= BOMB_PROOF;
    return contents;
}

}  // namespace

Spot spotAt(double x, double y) {
    // Rounding down, not towards zero, puts a place just left of the room in cell -1 and not in
    // cell 0.
    return {toPixel(std::floor(x / CELL)), toPixel(std::floor(y / CELL))};
}

template <class Kind>
void Terrain::mark(int (*contentsOf)(const Kind&)) {
    for (const Kind& instance : all<Kind>()) {
        const Rect box = instance.bounds();
        const Spot first = spotAt(box.left, box.top);
        const Spot last = spotAt(box.right, box.bottom);
        // Both ends are included, so an instance marks every cell that its box touches.
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) add({x, y}, contentsOf(instance));
        }
    }
}

Terrain Terrain::ofCurrentRoom() {
    Terrain terrain;
    terrain.size_ = {room().width / CELL, room().height / CELL};
    terrain.cells_.resize(static_cast<std::size_t>(terrain.size_.width) * terrain.size_.height);
    terrain.mark<oSolid>(contentsOfSolid);
    terrain.mark<oPlatform>([](const oPlatform& top) { return top.is<oLadderTop>() ? PLATFORM | LADDER : +PLATFORM; });
    // The plus turns the enum into an int; without it the lambda would return a Content and not
    // fit mark's parameter.
    terrain.mark<oLadder>([](const oLadder&) { return +LADDER; });
    terrain.mark<oWater>([](const oWater& liquid) { return liquid.is<oLava>() ? +LAVA : +WATER; });
    terrain.mark<oSpikes>([](const oSpikes&) { return +SPIKES; });
    return terrain;
}

void Terrain::add(Spot spot, int contents) {
    if (contains(spot)) cells_[indexOf(spot)] |= contents;
}

void Terrain::removeSolid(Spot spot) {
    // The kinds of solid go too, or a cleared cell could still be pushed or held on to. Ladders,
    // liquids and spikes stay.
    if (contains(spot)) cells_[indexOf(spot)] &= ~(SOLID | TRUNK | PUSHABLE | SHAKY);
}

bool Terrain::hasLeak() const {
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (!holds({x, y}, WATER | LAVA)) continue;
            // The cell above is not checked, since a liquid may have an open surface. Liquid at
            // the side or bottom edge of the room counts as a leak.
            for (const Spot beside : {Spot{x - 1, y}, Spot{x + 1, y}, Spot{x, y + 1}}) {
                if (!holds(beside, SOLID | WATER | LAVA)) return true;
            }
        }
    }
    return false;
}

}  // namespace umberlok::crossing
