#pragma once

namespace umberlok {

// Fills a level whose rooms are built with creatures, traps, treasure and the secrets of its area.
void scrEntityGen();

}  // namespace umberlok
