#pragma once

#include "creatures/shop/shop_rules.h"
#include "creatures/walker.h"

namespace umberlok {

class oShotgun;

// Minds his shop until he is wronged, and from then on hunts the player with a shotgun.
class oShopkeeper : public Walker {
public:
    enum State { PATROL = 4, FOLLOW };  // IDLE is behind the counter, and PATROL a pause between hostile walks

    void create() override;
    void endStep() override;
    void draw() override;

    void touchPlayer(oPlayer1& player) override;
    void snatch(oShotgun& gun);

    void takeOffence(Offence offence);
    void dropGun();

    ShopStyle style = ShopStyle::General;
    bool angered = false;  // he has attacked, and so given up his stock
    bool hasGun = true;

private:
    enum class Grudge { None, Fresh, Settled };

    const Poses& poses() const override;
    void payForCrushing() override;
    void act() override;
    void tumble() override;
    Picture stunnedPicture() const override;
    void die() override;
    int stateOnRecovering() const override { return ATTACK; }
    void takeBlow(const MeleeHit& hit) override;
    void loseToStomp(oPlayer1& player) override;

    bool isFriendly() const { return status == IDLE || status == FOLLOW; }
    void turnToward(const oPlayer1& player, int framesUntilNextTurn);

    // In counter.cpp.
    void serve(oPlayer1& customer);
    void mindCounter(oPlayer1& customer);
    void greet();
    void follow(const oPlayer1& customer);

    bool notices(const oPlayer1& player) const;
    void shuffle();
    void hunt(const oPlayer1& player);
    void giveUpStock();
    bool hasInSights(const oPlayer1& player) const;
    void shoot();
    bool wantsToJump(const oPlayer1& player) const;

    Grudge grudge = Grudge::None;
    bool welcomed = false;
    int turnTimer = 0;
    int firing = 0;  // frames until the next shot
};

// The unarmed brawler of the shotgun challenge, whose body is cleared away.
class oShopkeeper2 : public oShopkeeper {
public:
    void create() override;
    void step() override;

private:
    int deathTimer = 200;
};

}  // namespace umberlok
