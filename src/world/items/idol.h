#pragma once

#include "world/items/item.h"

namespace umberlok {

// Guarded by a trap, and worth nothing until it is brought to an exit or to a shopkeeper.
class oGoldIdol : public oItem {
public:
    void create() override;
    void step() override;

    // Turns it into money, with a sparkle above a point.
    void cashIn(double atX, double atY);

private:
    double heightInHand(bool ducking) const override { return ducking ? 2 : 0; }
    bool liesBeforeBuyer() const;
};

// The cemetery's idol.
class oCrystalSkull : public oGoldIdol {
public:
    void create() override;
};

}  // namespace umberlok
