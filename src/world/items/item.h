#pragma once

#include <string>

#include "core/carryable.h"

namespace umberlok {

class oPlayer1;

// Everything that the player can pick up, throw, buy or steal. An item's origin is its centre.
class oItem : public Carryable {
public:
    enum Alarm { FUSE_BURNS_LOW, EXPLODES, SAFETY_ENDS };

    void create() override;
    void step() override;
    void onAlarm(int which) override;
    void draw() override;

    void makeSafe() override;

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
    // The parts of the step, for the kinds that vary it.
    virtual bool isAwake() const;                     // elsewhere it hangs frozen
    virtual double heightInHand(bool ducking) const;  // below the player's centre
    virtual void meetWalls();
    virtual void meetCeiling();
    virtual void sinkOutOfSight();  // the lava has closed over it
    virtual void strike();          // whatever it is flying through

    void followHand();
    void bounceOffFloor();
    void sinkInLava();
    void drawPriceTag();

private:
    void applyTheftRule();
    void fly();
    void workOutOfSolid();

    int cimg = 0;
};

}  // namespace umberlok
