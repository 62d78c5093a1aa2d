/*
 * Declares the sheets of rooms and chunks for cave levels as extern constants, so that all who
 * include them share one definition of each.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet CAVE_STARTS;
extern const Sheet CAVE_ENDS;
extern const Sheet CAVE_SIDES;
extern const Sheet CAVE_IDOL_ROOM;
extern const Sheet ALTAR_ROOM;
extern const Sheet CAVE_CORRIDORS;
extern const Sheet CAVE_LANDINGS;
extern const Sheet CAVE_DROPS;
extern const Sheet SNAKE_PIT;
extern const Sheet CAVE_DOOR_CHUNKS;
extern const Sheet CAVE_GROUND_CHUNKS;
extern const Sheet CAVE_AIR_CHUNKS;

}  // namespace umberlok
