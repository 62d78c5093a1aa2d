#pragma once

#include <string>

namespace umberlok {

// Puts two plain lines at the foot of the screen. For highlighted parts, see Messages in core/global.h.
void showMessage(std::string first, std::string second, int frames);

// Draws the lines and counts their time down, so it runs once a frame.
void showMessages();

}  // namespace umberlok
