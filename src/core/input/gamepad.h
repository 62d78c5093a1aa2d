#pragma once

#include "engine/instance.h"

namespace umberlok {

// What the pad's logical buttons do in this frame. An edge lasts for that one frame.
struct PadFlags {
    bool left = false, leftPressed = false, leftReleased = false;
    bool right = false, rightPressed = false, rightReleased = false;
    bool jump = false, jumpPressed = false, jumpReleased = false;
    bool attack = false, attackPressed = false, attackReleased = false;
    bool up = false, upPressed = false;
    bool down = false, downPressed = false;
    bool item = false, itemPressed = false;
    bool bomb = false, bombPressed = false;
    bool rope = false, ropePressed = false;
    bool pay = false, payPressed = false;
    bool start = false, startPressed = false;
    bool run = false;
    bool select = false;  // BACK has been pressed
};

// Reads the pad found last, and gives edges to its stick and triggers. While it cannot read, all its flags are off.
class oGamepad : public Instance, public PadFlags {
public:
    void beginStep() override;
    void onDeactivate() override;
    void onPad(const PadEvent& event) override;

private:
    void read();
    void clear() { static_cast<PadFlags&>(*this) = {}; }

    bool wasPaused_ = false;
};

// Whether the pad in use holds a button. A trigger counts from a little past halfway.
bool padHolds(int code);

// Whether the pad in use holds a direction, on the d-pad or with the left stick.
bool padPoints(int direction);

// Whether the left stick is pushed the way of a d-pad button.
bool stickPoints(int direction);

// Keeps a press of attack or start that leaves a room from acting again.
void forgetPadPress();

}  // namespace umberlok
