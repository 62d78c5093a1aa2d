#pragma once

namespace umberlok {

bool checkLeft();
bool checkRight();
bool checkUp();
bool checkDown();
bool checkJump();
bool checkAttack();
bool checkRun();
bool checkStartPressed();
bool checkLeftPressed();
bool checkRightPressed();
bool checkUpPressed();
bool checkDownPressed();
bool checkJumpPressed();
bool checkAttackPressed();
bool checkItemPressed();
bool checkBombPressed();
bool checkRopePressed();
bool checkPayPressed();
bool checkFlarePressed();
bool checkLeftReleased();
bool checkRightReleased();
bool checkJumpReleased();
bool checkAttackReleased();

}  // namespace umberlok
