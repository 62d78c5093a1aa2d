#pragma once

namespace umberlok {

class oPlayer1;

// Once both dice have been rolled for a standing bet: above seven doubles the stake, and seven wins the prize on show.
void settleDiceGame(oPlayer1& gambler);

}  // namespace umberlok
