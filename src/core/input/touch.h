#pragma once

namespace umberlok {

void enableTouchInput();
void drawTouchControls();

}  // namespace umberlok
