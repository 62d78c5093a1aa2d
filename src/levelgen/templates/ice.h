/*
 * Declares the ice levels' eleven sheets, extern so that all includers share one parsed object
 * apiece instead of building copies of their own.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet ICE_STARTS;
extern const Sheet ICE_SIDES;
extern const Sheet ICE_IDOL_ROOM;
extern const Sheet ICE_ALTAR_ROOM;
extern const Sheet ICE_CORRIDORS;
extern const Sheet ICE_ISLAND;
extern const Sheet MOAI_ROOMS;
extern const Sheet ALIEN_CRAFT;
extern const Sheet ICE_GROUND_CHUNKS;
extern const Sheet ICE_AIR_CHUNKS;
extern const Sheet FLOAT_CHUNKS;

}  // namespace umberlok
