#pragma once

namespace umberlok {

class oPlayer1;

// Sets off whatever guards an idol in this area: the boulder, the crumbling floor or the spiked ceiling.
void springIdolTrap(const oPlayer1& thief);

}  // namespace umberlok
