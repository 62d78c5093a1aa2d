#pragma once

#include <string>
#include <string_view>

#include "engine/colour.h"

namespace umberlok {

enum class TextSize { Small, Large };

int textWidth(std::string_view text, TextSize size);

// The left edge of a text that stands in the middle of so many pixels, or of the screen.
double centredIn(int width, std::string_view text, TextSize size);
double centredX(std::string_view text, TextSize size);

// With its top left at (x, y).
void drawText(std::string_view text, TextSize size, Colour colour, double x, double y);

// In the middle of the screen. The offset is where the screen's left edge lies in the coordinates being drawn in.
void drawTextHCentered(std::string_view text, TextSize size, Colour colour, double offsetX, double y);

// As minutes and seconds: 10:05.
std::string formatClock(int seconds);

}  // namespace umberlok
