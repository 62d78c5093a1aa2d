#pragma once

#include "core/facing.h"
#include "core/physics/body.h"

namespace umberlok {

// The movement controller: it turns the logical buttons into walking, jumping, climbing and hanging. The feel of the
// game is in the order of its rules as much as in their numbers.
class oCharacter : public Body {
public:
    enum State { STANDING = 10, RUNNING, DUCKING, LOOKING_UP, CLIMBING, JUMPING, FALLING, HANGING = 23, DUCKTOHANG };
    enum Group { ON_GROUND = 20, IN_AIR, ON_LADDER };
    enum Alarm { CLIMBING_SOUND, JETPACK_EXHAUST, FIRST_FREE_ALARM };

    // Of all the solids under its feet, only one carries it sideways in a frame.
    enum class Ride { Free, UnderWay, Taken };

    static constexpr int jumpTimeTotal = 10;
    static constexpr double yVelLimit = 10;

    void create() override;
    void onAlarm(int which) override;

    bool platformCharacterIs(Group group) const;
    bool isOnGround() const { return platformCharacterIs(ON_GROUND); }
    bool isInAir() const { return platformCharacterIs(IN_AIR); }
    bool isCrouching() const { return state == DUCKING && std::abs(xVel) < 2; }

    State state = FALLING;
    Facing facing = RIGHT;
    Ride viscidMovementOk = Ride::Free;
    bool whipping = false;  // any swing, with or without a weapon
    bool swimming = false;
    bool colTop = false;  // a solid touched its head when the last step began
    double xVelLimit = 16;
    double initialJumpAcc = -2;    // stronger for the touch controls
    int jumpTime = jumpTimeTotal;  // frames for which the jump has been held
    int cantJump = 0;              // frames
    int fallTimer = 0;             // frames spent falling
    int jetpackFuel = 0;           // frames of thrust

    // The buttons as the last step found them. Whatever uses up a press clears it.
    bool kLeft = false;
    bool kRight = false;
    bool kUp = false;
    bool kDown = false;
    bool kAttack = false;
    bool kAttackPressed = false;
    bool kAttackReleased = false;
    bool kItemPressed = false;

protected:
    void characterStepEvent();
    void finishLowering();  // over an edge, into a hang or onto a ladder

    virtual bool isTooBusyToJump() const { return false; }
    virtual void freeHandsForEdge() {}

    bool canPushMoveableSolids() const override { return true; }
    bool canLandOnPlatforms() const override { return !kDown; }

private:
    static constexpr double gravNorm = 1;
    static constexpr double WALKING_SPEED = 3;

    // character.cpp
    void readButtons();
    void probeContacts();
    void settleState();
    void characterSprite();
    void setAnimationSpeed();

    // walking.cpp
    void countRun();
    void drive();
    void meetSurfaces();
    void chooseFriction();
    void chooseFrictionOfMedium();
    void keepPace();
    void accelerate();
    void tugAtBallAndChain();
    void limitSpeed();
    void moveOverSteps();

    // jumping.cpp
    void tryJump();
    void kickOff();
    void fireJetpack();
    void jumpFromGround();
    void beginJump(State airborne);
    void holdJump();

    // climbing.cpp
    void climb();
    void tryLadderGrab();
    void takeLadder(const Instance& ladder);
    void tryHangGrab();
    bool hasHandhold(Facing side) const;
    void beginHang();
    void hang();
    void dropFromHang(int framesUntilNextGrab);
    void duckOrDrop();
    void tryLowering(Point startOfStep);

    bool isHeld(Facing side) const { return side == LEFT ? kLeft : kRight; }
    bool touchesWall(Facing side) const { return side == LEFT ? colLeft : colRight; }

    State statePrev = FALLING;
    State statePrevPrev = FALLING;
    double grav = gravNorm;
    double gravityIntensity = gravNorm;  // weak at the start of a held jump
    double yAccLimit = 6;
    double xFric = 1;  // a friction is a factor: 1 is none
    double yFric = 1;
    int runHeld = 0;
    int pushTimer = 0;
    int hangCount = 0;    // frames until it can catch a ledge again
    int ladderTimer = 0;  // and a ladder
    bool runKey = false;
    bool jumpButtonReleased = false;
    bool kJumped = false;  // a further press is for the cape or the jetpack
    bool climbSndToggle = false;

    int kLeftPushedSteps = 0;
    int kRightPushedSteps = 0;
    bool kJump = false;
    bool kJumpPressed = false;
    bool kJumpReleased = false;

    // Probed once, as the step begins.
    bool colLeft = false;
    bool colRight = false;
    bool colBot = false;
    bool colSolidLeft = false;  // a push block
    bool colSolidRight = false;
    bool colPlatBot = false;
    bool colPlat = false;
    bool colLadder = false;
    bool colWaterTop = false;
    bool colIceBot = false;
};

}  // namespace umberlok
