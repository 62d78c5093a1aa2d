#pragma once

#include <algorithm>
#include <optional>

#include "core/carryable.h"
#include "core/facing.h"
#include "core/statistics.h"
#include "creatures/sacrifice.h"

namespace umberlok {

class MeleeHit;
class oPlayer1;
class oWhip;
class oWhipPre;

// The base of every creature. Its origin is its top left, and its pictures face left.
class oEnemy : public Carryable {
public:
    // Each kind names its own states, below these two, and rests in state 0.
    enum BodyState { STUNNED = 98, DEAD = 99 };

    void create() override;
    void beginStep() override;
    void step() override;  // how the world acts on it: a kind's own step runs this first, or does without
    void leftRoom() override;
    void draw() override;

    virtual void touchPlayer(oPlayer1& player);
    virtual void takeFrontHit(oWhip& hit);
    virtual void takeBackHit(oWhipPre& hit);

    bool isDown() const { return status >= STUNNED; }
    void stun();  // knocked up into the air, to lie for its stunTime
    double centreX() const { return x + width() / 2.0; }
    double centreY() const { return y + height() / 2.0; }

    int hp = 1;
    int status = 0;
    int counter = 0;  // frames left of the present wait or stun
    Facing facing = LEFT;
    bool invincible = false;  // to blasts and thrown things, but not to the whip
    bool flying = false;
    bool swimming = false;
    bool sturdy = false;  // spears stun it and spikes leave its corpse
    bool dead = false;    // its death has been counted
    bool countsAsKill = true;
    int whipped = 0;  // frames until it can be hit again
    int burning = 0;
    int bloodLeft = 4;
    int stunTime = 200;
    double favor = 1;  // its worth to Kali
    double myGravNorm = 0.6;
    double myGravWater = 0.2;
    double yVelLimit = 10;

protected:
    bool isInActiveZone() const;
    bool reactToWorld();  // the shared step; tells whether the kind's own should follow
    virtual bool hasStunnedState() const { return sturdy; }
    virtual int startingState() const { return 0; }  // where one that cannot lie stunned picks itself up
    void applyGravity() { yVel = std::min(yVel + myGrav, yVelLimit); }
    void applyDrag();
    void riseOutOfSolid();
    bool isBuried() const { return solidAt(centreX(), centreY()); }
    virtual void enterWater() {}  // on every frame in swimmable water

    // The bounce of a tossed body. The contacts must be fresh.
    void scrCheckCollisions();

    void takeHit(const MeleeHit& hit);
    void countKill(KillOf::Creature row, int& tally) const;  // unless a trap did it
    void dieInBlood(KillOf::Creature row, int& tally);

    // The pieces of the contact rule, for the kinds that have one of their own.
    bool isStompedBy(const oPlayer1& player, double headHeight = 8) const;
    void takeStomp(oPlayer1& player, int damage);
    void hurtPlayer(oPlayer1& player, int damage) const;
    void knockUp(oPlayer1& player) const;  // a player who is higher than it

    // Does away with the player, body and all, however much life is left. What was in the hand flies off.
    void consumePlayer(oPlayer1& player, double dropSpeed);

    std::optional<DeathBy::Creature> deathRow;  // where a player that it kills is counted
    bool drawsBlood = false;                    // its bite shows

private:
    void followHand();
    void reactToWater();
    void burn();
    void reactToLava();
    void reactToSpears();
    void reactToSpikes();
    void awaitSacrifice();

    Offering offering;
};

// The player, unless dead or in the water, where nothing that flies will follow.
const oPlayer1* preyInTheOpen();

// The player springs off what has just been stomped.
void rebound(oPlayer1& player);

// A touch that hurts: the player is pushed away and is safe for a second.
void hurtByTouch(oPlayer1& player, double fromX, int damage, std::optional<DeathBy::Creature> cause = {});

// A stomp grows with the length of the fall, and threefold with spike shoes. Rounded up, one from no fall at all does
// nothing.
int stompDamage(const oPlayer1& player);
int roundedUpStompDamage(const oPlayer1& player);

}  // namespace umberlok
