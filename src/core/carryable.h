#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oBomb;

// What the player's hand can hold: items and the bodies of creatures alike.
class Carryable : public Body {
public:
    void onDestroy() override;

    // Gets out of the player's hand, if it is there.
    void leaveHand();

    // Refreshes the four contacts.
    void probeContacts();

    // Sprays blood, unless it has none.
    void bleed(double atX, double atY, int drops) const;

    // A thing just thrown cannot hurt the thrower for a moment.
    virtual void makeSafe() { safe = true; }

    // Takes its price off: it is nobody's stock any more.
    void makeFree() {
        cost = 0;
        forSale = false;
    }

    bool active = true;
    bool held = false;
    bool heavy = false;
    bool canPickUp = true;
    bool armed = false;
    bool safe = false;
    bool bloodless = false;
    int cost = 0;
    bool forSale = false;  // shop stock, which may not leave the shop unpaid
    double myGrav = 0.6;
    double bounceFactor = 0.5;
    double frictionFactor = 0.3;
    Ref<oBomb> bombID;  // the sticky bomb that clings to it

    bool colLeft = false;
    bool colRight = false;
    bool colTop = false;
    bool colBot = false;

protected:
    // Friction for one frame on the floor.
    void slide();
};

// Makes an item that is there for the taking.
template <class Item>
Item& spawnFree(double x, double y) {
    Item& item = spawn<Item>(x, y);
    item.makeFree();
    return item;
}

}  // namespace umberlok
