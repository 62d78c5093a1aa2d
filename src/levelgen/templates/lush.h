/*
 * Declares the lush sheets as extern constants, so that includers share one object apiece; their
 * order and numbers are set where they are defined.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet LUSH_STARTS;
extern const Sheet LUSH_ENDS;
extern const Sheet LUSH_SIDES;
extern const Sheet LUSH_IDOL_ROOM;
extern const Sheet CRYSTAL_SKULL_ROOM;
extern const Sheet LUSH_CORRIDORS;
extern const Sheet LUSH_LANDINGS;
extern const Sheet LUSH_DROPS;
extern const Sheet LAKE_SURFACES;
extern const Sheet LAKE_BOTTOMS;
extern const Sheet LAKE_END_ROOM;
extern const Sheet GIANT_FISH_ROOM;
extern const Sheet LUSH_DOOR_CHUNK;
extern const Sheet TREE_CHUNKS;
extern const Sheet LUSH_LEDGE_CHUNKS;
extern const Sheet LUSH_AIR_CHUNKS;
// Four rows high, where the other lush chunks have three.
extern const Sheet VINE_CHUNKS;

}  // namespace umberlok
