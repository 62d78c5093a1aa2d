/*
 * Declares the market's own two sheets, shared by all includers.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet MARKET_CORRIDORS;
extern const Sheet MARKET_DROPS;

}  // namespace umberlok
