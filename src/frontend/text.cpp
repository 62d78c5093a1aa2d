#include "frontend/text.h"

#include "core/common.h"

// STUB

namespace umberlok {

void drawText(std::string_view /*text*/, TextSize /*size*/, Colour /*colour*/, double /*x*/, double /*y*/) {}

void drawTextHCentered(std::string_view /*text*/, TextSize /*size*/, Colour /*colour*/, double /*offsetX*/,
                       double /*y*/) {}

}  // namespace umberlok
