#pragma once

// The drawing depths of the scenery that the generator lays as tiles, from the back to the front.

namespace umberlok {

inline constexpr int BACKDROP_EXTRAS_LAYER = 10002;
inline constexpr int MONUMENT_LAYER = 10001;
inline constexpr int BACK_WALL_LAYER = 9005;
inline constexpr int POSTER_LAYER = 9004;

}  // namespace umberlok
