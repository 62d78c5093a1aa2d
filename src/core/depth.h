#pragma once

// Drawing order, from the back to the front.
namespace umberlok::Depth {

inline constexpr int BACKDROP = 1000000000;
inline constexpr int DOOR = 2000;
inline constexpr int IN_DOORWAY = 999;  // whoever walks out, and whatever sinks in lava
inline constexpr int LADDER = 110;      // ropes and spikes too
inline constexpr int BURIED = 101;
inline constexpr int TERRAIN = 100;
inline constexpr int ON_TERRAIN = 99;
inline constexpr int CREATURE = 60;
inline constexpr int BEHIND_PLAYER = 51;
inline constexpr int PLAYER = 50;
inline constexpr int WEB = 45;
inline constexpr int LIQUID = 40;
inline constexpr int TRIM = 3;   // the tiles that dress the terrain's edges
inline constexpr int FRONT = 1;  // particles, blasts and what is carried
inline constexpr int FOREMOST = 0;
inline constexpr int DARKNESS = -100;
inline constexpr int OVERLAY = -200;  // texts and fades

}  // namespace umberlok::Depth
