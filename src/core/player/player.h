#pragma once

#include "core/carryable.h"
#include "core/player/character.h"

namespace umberlok {

class oBlood;
class oPushBlock;

// The one playable character. Each room has a fresh one: what must outlive a room is in `global`.
// Its step is a list of parts, each of which has a file of its own in this folder.
class oPlayer1 : public oCharacter {
public:
    enum Alarm {
        FIRST_FEATURE_MESSAGE = FIRST_FREE_ALARM,
        SECOND_FEATURE_MESSAGE,
        THIRD_FEATURE_MESSAGE,
        BOMB_ARROW_BLINK
    };
    enum NockedArrow { NO_ARROW, ARROW_NORM, ARROW_BOMB };
    // clang-format off
    enum Door {
        xSTART, xTUTORIAL, xSCORES, xTITLE, xEND, xSHORTCUT5, xSHORTCUT9, xSUN, xMOON, xSTARS, xCHANGE, xSHORTCUT13,
        xCHANGE2
    };
    // clang-format on

    static constexpr int whoaTimerMax = 30;
    static constexpr int BOMB_ARROW_FUSE = 80;
    static constexpr double NO_LIGHT = 999;

    void create() override;
    void beginStep() override;
    void onAlarm(int which) override;
    void step() override;
    void endStep() override;
    void draw() override;
    void animationEnd() override;

    void touchBlood(oBlood& drop);
    void touchPushBlock(const oPushBlock& block);

    bool isDown() const { return dead || stunned; }
    bool isWalkingOut() const;
    bool showsBack() const;
    bool scrPlayerIsDucking() const;  // goes by the picture: a fast slide is no duck
    void stun(int frames);
    void warpTo(double newX, double newY);  // the ball and chain come along

    // The hand holds either the main item, or a bomb or a rope from the supplies while the main item is stowed.
    void take(Carryable& thing);                  // as the main item
    void scrHoldItem(std::string_view itemType);  // makes one anew, if it is of a type that can be stowed
    void letGo();                                 // a stowed main item comes back
    void emptyHand();                             // a stowed main item is lost
    void putAway();                               // empties the hand, and what was in it vanishes without breaking
    void scrDropItem(double xSpeed, double ySpeed);
    void scrStealItem();  // makes what is held the player's own, paid for or not

    template <class T>
    T* holding() const {
        return holdItem ? holdItem->as<T>() : nullptr;
    }

    Ref<Carryable> holdItem;
    std::string_view pickupItemType;  // of the main item
    int whoaTimer = 0;                // frames of teetering until the hand opens
    int firing = 0;                   // frames until a weapon can fire again
    int bet = 0;                      // on the dice

    bool bowArmed = false;  // drawn
    double bowStrength = 0;
    NockedArrow holdArrow = NO_ARROW;
    int bombArrowCounter = BOMB_ARROW_FUSE;

    bool active = true;  // off in a doorway, when crushed, and while the final boss wakes
    bool dead = false;
    bool stunned = false;
    bool bounced = false;  // the knocked body has met the floor
    int stunTimer = 0;     // runs only while the body lies still
    int wallHurt = 0;      // knocks that will each cost a life
    int burning = 0;       // frames, as are the next two
    int invincible = 0;
    int blink = 0;

    Door pExit = xSTART;  // inside a run, xSTART is the way out of the level
    double distToNearestLightSource = NO_LIGHT;

protected:
    bool isTooBusyToJump() const override;
    void freeHandsForEdge() override;

private:
    static constexpr int bubbleTimerMax = 20;

    void moveOrLieStill();
    void act();

    // upkeep.cpp
    void keepCountsInRange();
    void wearCape();
    void pulseRed();
    void measureLight();
    void teeter();
    void enterWater();
    void burn();
    void breathe();
    void lookAround();
    void wearOffInvincibility();

    // drawing.cpp
    void drawFigure(Colour tint) const;
    void drawNockedArrow() const;

    double xAtFrameStart = 0;
    int redColor = 0;        // the flush of drinking blood
    bool redToggle = false;  // it is fading
    int bubbleTimer = 0;
    int viewCount = 0;         // frames spent looking up or down
    bool blinkToggle = false;  // hidden in this frame
    bool holdArrowToggle = false;
};

oPlayer1* thePlayer();  // null in a room without one

}  // namespace umberlok
