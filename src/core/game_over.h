#pragma once

namespace umberlok {

class oGame;

// The next frame of a score that counts up: by thousands, then by hundreds, then the rest.
int countedToward(int shown, int total);

// The end of a run or of a challenge, as far as the controller's stage has come. In room coordinates.
void drawGameOver(const oGame& game);

}  // namespace umberlok
