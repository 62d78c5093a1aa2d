/*
 * Declares the final level's sheets, with one shared definition of each.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet FINAL_HEIGHTS;
extern const Sheet FINAL_DEPTHS;
extern const Sheet TREASURE_LEDGES;

}  // namespace umberlok
