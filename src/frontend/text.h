#pragma once

#include <string_view>

#include "engine/colour.h"

namespace umberlok {

enum class TextSize { Small, Large };

void drawText(std::string_view text, TextSize size, Colour colour, double x, double y);
void drawTextHCentered(std::string_view text, TextSize size, Colour colour, double offsetX, double y);

}  // namespace umberlok
