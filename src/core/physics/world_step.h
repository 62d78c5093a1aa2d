#pragma once

namespace umberlok {

// The world's own physics, once a frame: moving solids carry and shove characters, and push blocks in view fall.
void gameStepEvent();

}  // namespace umberlok
