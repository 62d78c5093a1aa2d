/*
 * Measures, centres and draws text in one of two fonts, whose characters each count as equally
 * wide. The drawing of centred text rests on the measuring, so both must be given the same size.
 */
#include "frontend/text.h"

#include "core/global.h"
#include "engine/text.h"

namespace umberlok {

int textWidth(std::string_view text, TextSize size) {
    return textLength(text) * (size == TextSize::Small ? global.fontSmallWidth : global.fontLargeWidth);
}

double centredIn(int width, std::string_view text, TextSize size) {
    // Dividing by 2.0 keeps the half pixel, which is then rounded up: 45 pixels of text in 100
    // start at 28.
    return std::ceil((width - textWidth(text, size)) / 2.0);
}

double centredX(std::string_view text, TextSize size) {
    return centredIn(global.display_w, text, size);
}

void drawText(std::string_view text, TextSize size, Colour colour, double x, double y) {
    (size == TextSize::Small ? global.fontSmall : global.fontLarge).draw(text, x, y, colour);
}

void drawTextHCentered(std::string_view text, TextSize size, Colour colour, double offsetX, double y) {
    drawText(text, size, colour, centredX(text, size) + offsetX, y);
}

std::string formatClock(int seconds) {
    // Minutes are not split into hours, so 3600 gives 60:00, and 65 gives 1:05.
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60);
}

}  // namespace umberlok
