#pragma once

#include "world/items/item.h"

namespace umberlok {

// One of the dice house's pair. Its `value` is the face that it shows.
class oDice : public oItem {
public:
    void create() override;
    void step() override;
    void draw() override;

    bool rolling = false;  // tumbling while a bet stands
    bool rolled = false;   // at rest after that, until the shopkeeper settles the bet

private:
    double heightInHand(bool ducking) const override { return ducking ? 0 : -2; }
    void fall() override;
    void strike() override;

    void getAbout();
    void tumble();
    void comeToRest();
};

}  // namespace umberlok
