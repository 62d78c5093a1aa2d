#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace umberlok::crossing {

// A cell, or the way from one cell to another.
struct Spot {
    int x = 0;
    int y = 0;

    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Spot&) const = default;
};

inline constexpr Spot UP{0, -1};
inline constexpr Spot DOWN{0, 1};

Spot spotAt(double x, double y);

// What a cell holds.
enum Content : std::uint16_t {
    SOLID = 1 << 0,
    PLATFORM = 1 << 1,
    LADDER = 1 << 2,  // vines, ropes and ladder tops too
    WATER = 1 << 3,
    LAVA = 1 << 4,
    SPIKES = 1 << 5,
    ABYSS = 1 << 6,  // outside the room

    // Kinds of solid.
    TRUNK = 1 << 7,
    PUSHABLE = 1 << 8,
    SHAKY = 1 << 9,        // it gives way to whoever lingers
    BOMB_PROOF = 1 << 10,  // or a shop's, which comes to the same for an honest player
};

// A level, reduced to what bears on getting about in it.
class Terrain {
public:
    static Terrain ofCurrentRoom();

    bool holds(Spot spot, int anyOf) const { return (contains(spot) ? cells_[indexOf(spot)] : +ABYSS) & anyOf; }
    bool isOpen(Spot spot) const { return !holds(spot, SOLID | LAVA | ABYSS); }
    bool isGround(Spot spot) const { return isOpen(spot) && holds(spot + DOWN, SOLID | PLATFORM); }

    void add(Spot spot, int contents);
    void removeSolid(Spot spot);

    // Whether some liquid lacks a wall or a floor.
    bool hasLeak() const;

    std::size_t cellCount() const { return cells_.size(); }
    std::size_t indexOf(Spot spot) const { return static_cast<std::size_t>(spot.y) * size_.width + spot.x; }

    bool operator==(const Terrain&) const = default;

private:
    bool contains(Spot spot) const {
        return spot.x >= 0 && spot.x < size_.width && spot.y >= 0 && spot.y < size_.height;
    }

    template <class Kind>
    void mark(int (*contentsOf)(const Kind&));

    Size size_;
    std::vector<std::uint16_t> cells_;
};

}  // namespace umberlok::crossing
