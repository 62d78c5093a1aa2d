#pragma once

#include <initializer_list>

#include "core/physics/solid.h"
#include "engine/query.h"

namespace umberlok {

// One link in a chain of chances: a kind, its odds as the N of 1 in N, and how far below the chain's point it is made.
struct Chance {
    const KindInfo* kind;
    int odds;
    int drop = 0;
};

template <class T>
constexpr Chance chanceOf(int odds, int drop = 0) {
    return {&kindOf<T>(), odds, drop};
}

// Tries the links in turn, and makes the first that comes up.
Instance* spawnByChance(double x, double y, std::initializer_list<Chance> chain);

// A block, as a place on which or under which the generator may put something. It stays good when the block is
// replaced.
class Site {
public:
    explicit Site(oSolid& solid) : block(solid), x(solid.x), y(solid.y) {}

    // Whether a kind stands in the cell so many columns and rows away.
    template <class T = oSolid>
    bool has(int columns, int rows) const {
        return findAt<T>(x + columns * 16, y + rows * 16);
    }

    bool isInsideWalls() const;
    bool isFloor() const;  // the cell above is inside the level, and holds no solid
    bool hasFreeCellsAbove(int rows) const;
    bool hasHangingSpace() const;
    bool isUnoccupied() const;  // by a creature or by spikes on top
    bool isInShop() const;
    bool isAltar() const { return block.type == "Altar"; }
    bool isOutsideStartRoom() const { return !isInStartColumn() || !isInStartRow(); }
    bool isInStartColumn() const;
    bool isInStartRow() const;
    bool isAtRoomBoundary() const;
    double entranceDistance() const;

    oSolid& block;
    const double x;
    const double y;
};

}  // namespace umberlok
