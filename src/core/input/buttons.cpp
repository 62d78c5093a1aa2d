#include "core/input/buttons.h"

#include "core/common.h"

// STUB

namespace umberlok {

bool checkLeft() {
    return input().keyHeld(global.keyLeftVal);
}

bool checkRight() {
    return input().keyHeld(global.keyRightVal);
}

bool checkUp() {
    return input().keyHeld(global.keyUpVal);
}

bool checkDown() {
    return input().keyHeld(global.keyDownVal);
}

bool checkJump() {
    return input().keyHeld(global.keyJumpVal);
}

bool checkAttack() {
    return input().keyHeld(global.keyAttackVal);
}

bool checkRun() {
    return input().keyHeld(global.keyRunVal);
}

bool checkStartPressed() {
    return input().keyPressed(global.keyStartVal);
}

bool checkLeftPressed() {
    return input().keyPressed(global.keyLeftVal);
}

bool checkRightPressed() {
    return input().keyPressed(global.keyRightVal);
}

bool checkUpPressed() {
    return input().keyPressed(global.keyUpVal);
}

bool checkDownPressed() {
    return input().keyPressed(global.keyDownVal);
}

bool checkJumpPressed() {
    return input().keyPressed(global.keyJumpVal);
}

bool checkAttackPressed() {
    return input().keyPressed(global.keyAttackVal);
}

bool checkItemPressed() {
    return input().keyPressed(global.keyItemVal);
}

bool checkBombPressed() {
    return input().keyPressed(global.keyBombVal);
}

bool checkRopePressed() {
    return input().keyPressed(global.keyRopeVal);
}

bool checkPayPressed() {
    return input().keyPressed(global.keyPayVal);
}

bool checkFlarePressed() {
    return input().keyPressed(global.keyFlareVal);
}

bool checkLeftReleased() {
    return input().keyReleased(global.keyLeftVal);
}

bool checkRightReleased() {
    return input().keyReleased(global.keyRightVal);
}

bool checkJumpReleased() {
    return input().keyReleased(global.keyJumpVal);
}

bool checkAttackReleased() {
    return input().keyReleased(global.keyAttackVal);
}

}  // namespace umberlok
