#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "crossing/terrain.h"

namespace umberlok::crossing {

inline constexpr int SAFE_FALL = 7;  // cells

enum Stance { STANDING = 1 << 0, CLIMBING = 1 << 1, SWIMMING = 1 << 2 };

enum class Gait { Walk, Run, Crawl };

// One way to another column, for a player with no gear who faces right. Spots count from the player's own.
struct Move {
    // In the drawing, @ is the player, * the end, a dot must be open and # must be solid.
    Move(std::string_view name, int stances, Gait gait, int fallAfter, std::string_view drawing);

    std::string_view name;
    int stances;  // those it can start from
    Gait gait;
    int fallAfter;  // how many cells the player can drop from its end, unharmed
    Spot end;
    std::vector<Spot> open;  // the end is one of them
    std::vector<Spot> solid;
};

// The tests have the real player make each of them, with no more room than its drawing gives.
std::span<const Move> moves();

}  // namespace umberlok::crossing
