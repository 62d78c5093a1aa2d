#pragma once

// A level is a grid of rooms, 10 x 8 cells each, inside a border one cell thick.

namespace umberlok {

inline constexpr int GRID_COLUMNS = 4;
inline constexpr int GRID_ROWS = 4;  // the lake adds a fifth
inline constexpr int RIGHT_WALL_X = 656;

// The room that holds a pixel. What lies outside the grid belongs to the nearest room.
int scrGetRoomX(double x);
int scrGetRoomY(double y);

}  // namespace umberlok
