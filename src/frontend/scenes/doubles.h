#pragma once

#include "core/facing.h"
#include "core/physics/body.h"
#include "world/items/ball_and_chain.h"

namespace umberlok {

// Stands in for the player in a scene: in the same look, with the jetpack and with the item carried out of the level.
class Double : public Body {
public:
    void create() override;
    void draw() override;

    Facing facing = RIGHT;
};

// Walks across a transition room and out of its door, or up to the great chest after the last fight.
class oPDummy : public Double {
public:
    enum State { TRANSITION, END, STOPPED, IN_DOORWAY };
    enum Alarm { KISS_ENDS };

    void onAlarm(int /*which*/) override { walkOn(); }
    void step() override;
    void animationEnd() override;

    void walkOn();
    void fastenBallIfPunished() const;

    State status = TRANSITION;

private:
    void stop();
    void meetWhoeverWaits();
    void walkToDoor();
    void walkToChest();
};

// Falls out of the sky into the desert, and is startled by the treasure that follows.
class oPDummy2 : public Double {
public:
    enum State { DROP, STUNNED, JUMPING, STANDING };
    enum Alarm { TREASURE_FALLS, GETS_UP, SCORE_STARTS };

    void create() override;
    void onAlarm(int which) override;
    void step() override;

private:
    bool groundAt(int below) const;
    void crashLand();
    void jump();

    State status = DROP;
};

// The explorer on the way into the caves, empty-handed, who is heard hand over hand on a rope.
class Climber : public Body {
public:
    enum Alarm { CLIMBING_SOUND, FIRST_FREE_ALARM };

    void create() override { animationSpeed = 0.6; }
    void onAlarm(int which) override;

protected:
    void keepClimbingSound();  // for every frame on the rope

private:
    bool climbSndToggle = false;
};

// Only stands there, facing right.
class oPDummy6 : public Instance {
public:
    void create() override;
};

// Kali's ball, as a double drags it.
class oBall2 : public oItem {
public:
    void create() override;
    void step() override;
};

// A link of its chain.
class oChain2 : public oChain {
public:
    void step() override;
};

// The damsel saved on the level, who waits in the transition room with a kiss that is worth a life.
class oDamselKiss : public oDrawnSprite {
public:
    void create() override;
    void step() override;
    void animationEnd() override;
    void roomEnd() override;

    void kiss();

    bool kissed = false;

private:
    bool kissing = false;
};

}  // namespace umberlok
