#pragma once

#include <string>

#include "core/carryable.h"
#include "frontend/locale.h"

namespace umberlok {

// What a shop asks for an item, and what the player is told on getting it. The texts are untranslated.
struct Listing {
    std::string_view type;
    int cost = 0;
    std::string_view description;
    std::string_view offer;  // the price is added to one that ends in a dollar sign
    std::string_view gained;
    std::string_view remark = {};
};

// The offer for what no shop stocks.
inline constexpr std::string_view NOT_FOR_SALE = phrase("I SHOULDN'T BE SELLING THIS!");

// Everything that the player can pick up, throw, buy or steal. An item's origin is its centre, and its probe box is its
// mask unless its kind sets another.
class oItem : public Carryable {
public:
    enum Alarm { FUSE_BURNS_LOW, EXPLODES, SAFETY_ENDS };

    void create() override;
    void step() override;
    void onAlarm(int which) override;
    void draw() override;

    void makeSafe() override;

    // It has been paid for, stolen or found, and is in the player's hand.
    virtual void becomeOwned() {}

    // On every frame that it spends inside an explosion.
    virtual void takeBlast(Point centre);

    // Changes the price, and the shopkeeper's offer with it.
    void setPrice(int price);

    std::string_view shopDesc;  // untranslated
    std::string buyMessage;
    int value = 0;            // an idol's worth, or a die's face
    bool isNew = true;        // never yet picked up
    bool trigger = false;     // an idol whose trap is still set
    bool breakPieces = true;  // off: it is being put away, and vanishes quietly
    bool inDiceHouse = false;
    bool stuck = false;   // lodged in a wall
    bool sticky = false;  // a bomb with paste on it

protected:
    static constexpr double HARMFUL_SPEED = 2;

    // The parts of the step, for the kinds that vary it.
    virtual bool isAwake() const;                     // elsewhere it hangs frozen
    virtual double heightInHand(bool ducking) const;  // below the player's centre
    virtual void fall();
    virtual void meetWalls();
    virtual void meetCeiling();
    virtual void sinkOutOfSight();  // the lava has closed over it
    virtual void strike();          // whatever it is flying through

    void followHand();
    void turnWithHand(Picture left, Picture right);
    void fly();
    void bounceOffFloor();
    void sinkInLava();
    void drawPriceTag();

    void describeAs(const Listing& listing);
    static void announceGain(const Listing& listing);

private:
    void applyTheftRule();
    void workOutOfSolid();

    int cimg = 0;
};

}  // namespace umberlok
