/*
 * Declares the temple's sheets as extern constants, so that all includers share one object apiece.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet TEMPLE_STARTS;
extern const Sheet TEMPLE_END;
extern const Sheet TEMPLE_SIDES;
extern const Sheet TEMPLE_CORRIDORS;
extern const Sheet TEMPLE_LANDING;
extern const Sheet TEMPLE_DROPS;
extern const Sheet GEM_VAULT;
extern const Sheet SACRIFICE_PIT;
extern const Sheet TEMPLE_DOOR_CHUNK;
extern const Sheet TEMPLE_GROUND_CHUNKS;
extern const Sheet TEMPLE_AIR_CHUNKS;
// Four columns wide, where the other temple chunks have five.
extern const Sheet TEMPLE_LEDGE_CHUNKS;

}  // namespace umberlok
