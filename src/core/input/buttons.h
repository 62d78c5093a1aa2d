#pragma once

// The logical buttons. Each query answers for this frame, from the keyboard, the pad and the touch keys together.

namespace umberlok {

// Always jumps, whatever the bindings are: the touch controls send it.
inline constexpr int TOUCH_JUMP_KEY = 'J';

bool checkLeft();
bool checkRight();
bool checkUp();
bool checkDown();
bool checkJump();
bool checkAttack();
bool checkRun();  // held, or toggled on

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

bool checkLeftReleased();
bool checkRightReleased();
bool checkJumpReleased();
bool checkAttackReleased();

// The controller turns the stick into presses of up and down, so that it works the menu while the pad reader is paused.
void updateStickLatches();
void clearStickLatches();

}  // namespace umberlok
