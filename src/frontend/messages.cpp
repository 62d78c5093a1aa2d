#include "frontend/messages.h"

#include "core/common.h"

// STUB

namespace umberlok {

void showMessage(std::string first, std::string second, int frames) {
    global.message = {std::move(first)};
    global.message2 = {std::move(second)};
    global.messageHighlights.clear();
    global.message2Highlights.clear();
    global.messageTimer = frames;
}

void showMessages() {}

}  // namespace umberlok
