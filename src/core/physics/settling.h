#pragma once

namespace umberlok {

// Once a block has gone, water and lava drain from the leak inward, one pass a frame, until a pass takes nothing.
void settleLiquids();

}  // namespace umberlok
