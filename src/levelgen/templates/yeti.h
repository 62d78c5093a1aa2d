/*
 * Declares six constant sheets that are defined elsewhere, so that several sources can share them.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet YETI_END;
extern const Sheet YETI_LARDER;
extern const Sheet YETI_CORRIDORS;
extern const Sheet YETI_KING_ROOM;
extern const Sheet YETI_LANDINGS;
extern const Sheet YETI_AIR_CHUNK;

}  // namespace umberlok
