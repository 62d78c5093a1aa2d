/*
 * Stores two message lines in the global state and draws them until their time is up. A line is a
 * list of parts, and its highlights are the indexes of the parts to draw in yellow.
 */
#include "frontend/messages.h"

#include <algorithm>
#include <numeric>

#include "core/global.h"
#include "core/routines.h"
#include "frontend/text.h"

namespace umberlok {
namespace {

constexpr int SECOND_LINE_Y = 224;

void drawMessage(const std::vector<std::string>& parts, const std::vector<int>& highlights, int y) {
    // The parts are joined first because centring needs the width of the whole line.
    const std::string line = std::accumulate(parts.begin(), parts.end(), std::string());
    if (line.empty()) return;

    double x = centredX(line, TextSize::Small);
    if (global.messageBackground) {
        const double left = x - global.fontSmallWidth / 4.0;
        drawRectangle(left, y, left + textWidth(line, TextSize::Small), y + global.fontSmallHeight, BLACK);
    }
    for (int index = 0; const std::string& part : parts) {
        drawText(part, TextSize::Small, std::ranges::count(highlights, index++) > 0 ? YELLOW : WHITE, x, y);
        x += textWidth(part, TextSize::Small);
    }
}

}  // namespace

void showMessage(std::string first, std::string second, int frames) {
    global.message = {std::move(first)};
    global.message2 = {std::move(second)};
    // Indexes left from an earlier message would turn the new line yellow.
    global.messageHighlights.clear();
    global.message2Highlights.clear();
    global.messageTimer = frames;
}

void showMessages() {
    if (!countDown(global.messageTimer)) return;
    // The lines move half a line apart when they have black boxes behind them.
    const int gapBetweenBoxes = global.messageBackground ? global.fontSmallHeight / 2 : 0;
    drawMessage(global.message, global.messageHighlights, SECOND_LINE_Y - global.fontSmallHeight - gapBetweenBoxes);
    drawMessage(global.message2, global.message2Highlights, SECOND_LINE_Y);
}

}  // namespace umberlok
