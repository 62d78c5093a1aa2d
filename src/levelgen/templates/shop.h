/*
 * Declares the four shop sheets, each a single object shared by all includers.
 */
#pragma once

#include "levelgen/templates/sheet.h"

namespace umberlok {

extern const Sheet SHOPS_OPEN_RIGHT;
extern const Sheet SHOPS_OPEN_LEFT;
extern const Sheet MARKET_STALL;
extern const Sheet ANKH_SHOP;

}  // namespace umberlok
