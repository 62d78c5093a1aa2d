#include "crossing/reach.h"

#include <algorithm>

namespace umberlok::crossing {
namespace {

constexpr int DEADLY_OR_SOLID = SOLID | LAVA | ABYSS | SPIKES;  // to a player in the air

}  // namespace

Reach::Reach(const Terrain& terrain, Spot start) : terrain_(terrain), reached_(terrain.cellCount()) {
    fall(start, SAFE_FALL);
    // NOLINTNEXTLINE(modernize-loop-convert): exploring adds to the list
    for (std::size_t next = 0; next < spots_.size(); ++next) explore(spots_[next]);
}

void Reach::explore(Spot from) {
    riseAndSink(from);
    const int stances = terrain_.holds(from, WATER)
                            ? +SWIMMING
                            : (terrain_.isGround(from) ? STANDING : 0) | (terrain_.holds(from, LADDER) ? CLIMBING : 0);
    for (const int facing : {-1, 1}) {
        // Spikes do no harm to whoever walks into them.
        if (const Spot ahead = from + Spot{facing, 0}; (stances & STANDING) && terrain_.isGround(ahead)) add(ahead);
        for (const Move& move : moves()) {
            if (move.stances & stances) tryMove(move, from, facing);
        }
    }
}

// Up and down in one column: by climbing, swimming or jumping, and through platforms.
void Reach::riseAndSink(Spot from) {
    const Spot above = from + UP;
    if (terrain_.isOpen(above) && (canHoldOn(above) || terrain_.isGround(above))) add(above);
    fall(from + DOWN, SAFE_FALL - 1);
}

void Reach::tryMove(const Move& move, Spot from, int facing) {
    const auto placed = [&](Spot offset) { return from + Spot{offset.x * facing, offset.y}; };
    // Water would slow a long move, and a platform cut it short.
    const int inTheWay = DEADLY_OR_SOLID | (move.end.x > 1 ? WATER | PLATFORM : 0);
    const auto isClear = [&](Spot offset) {
        return !terrain_.holds(placed(offset), offset.x == 0 ? DEADLY_OR_SOLID : inTheWay);
    };
    const auto isSolid = [&](Spot offset) { return terrain_.holds(placed(offset), SOLID); };
    if (move.gait == Gait::Crawl && terrain_.holds(from + DOWN, SHAKY)) return;
    if (std::ranges::all_of(move.solid, isSolid) && std::ranges::all_of(move.open, isClear)) {
        fall(placed(move.end), move.fallAfter);
    }
}

// On the way down the player can catch hold of things, or steer onto a ledge in the next column.
void Reach::fall(Spot from, int safeCells) {
    for (Spot spot = from; !terrain_.holds(spot, DEADLY_OR_SOLID); spot = spot + DOWN) {
        const bool isSafe = spot.y - from.y <= safeCells;
        if (terrain_.holds(spot, WATER)) return add(spot);
        if (isSafe && (canHoldOn(spot) || terrain_.isGround(spot))) add(spot);
        for (const Spot side : {spot + Spot{-1, 0}, spot + Spot{1, 0}}) {
            const bool hasRoom = !terrain_.holds(side, DEADLY_OR_SOLID) && terrain_.isOpen(side + UP);
            if (isSafe && spot != from && hasRoom && terrain_.isGround(side)) add(side);
        }
        if (terrain_.isGround(spot)) return;
    }
}

bool Reach::canHoldOn(Spot spot) const {
    const bool besideTrunk = terrain_.holds(spot + Spot{-1, 0}, TRUNK) || terrain_.holds(spot + Spot{1, 0}, TRUNK);
    return terrain_.holds(spot, LADDER | WATER) || (besideTrunk && terrain_.isOpen(spot + UP));
}

void Reach::add(Spot spot) {
    if (includes(spot)) return;
    reached_[terrain_.indexOf(spot)] = true;
    spots_.push_back(spot);
}

}  // namespace umberlok::crossing
