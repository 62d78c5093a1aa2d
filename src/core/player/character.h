#pragma once

#include "core/facing.h"
#include "core/physics/body.h"

namespace umberlok {

class oCharacter : public Body {
public:
    enum State { STANDING = 10, RUNNING, DUCKING, LOOKING_UP, CLIMBING, JUMPING, FALLING, HANGING = 23, DUCKTOHANG };
    enum Group { ON_GROUND = 20, IN_AIR, ON_LADDER };
    enum class Ride { Free, UnderWay, Taken };
    bool platformCharacterIs(Group group) const;
    bool isCrouching() const { return state == DUCKING && std::abs(xVel) < 2; }
    State state = FALLING;
    Facing facing = RIGHT;
    Ride viscidMovementOk = Ride::Free;
    double initialJumpAcc = -2;
    int jumpTime = 10;
    static constexpr int jumpTimeTotal = 10;
    int fallTimer = 0;
    bool swimming = false;
    bool kDown = false;
};

}  // namespace umberlok
