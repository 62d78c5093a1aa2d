#pragma once

namespace umberlok {

// Fills global.roomPath: a way from the top left room down to the last row, the level's special structures and perhaps
// a shop.
void scrLevelGen();

}  // namespace umberlok
