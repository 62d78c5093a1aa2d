#pragma once

#include "engine/query.h"

namespace umberlok {

// What the player touches, and what touches the player, lies within this many pixels of their centre.
inline constexpr int PLAYER_REACH = 8;

template <class T>
T* findInReach(const Instance& player) {
    return findAround<T>(player.x, player.y, PLAYER_REACH);
}

// When anything of a kind is in reach, the nearest of that kind, which need not be the same one.
template <class T>
T* nearestInReach(const Instance& player) {
    return findInReach<T>(player) ? nearest<T>(player.x, player.y) : nullptr;
}

}  // namespace umberlok
