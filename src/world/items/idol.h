#pragma once

#include "world/items/item.h"

namespace umberlok {

// Guarded by a trap, and worth nothing until it is brought to an exit or to a shopkeeper.
class oGoldIdol : public oItem {
public:
    void create() override;
    void step() override;

    // Vanishes with a sparkle above a place, and tells what it fetched.
    [[nodiscard]] int cashIn(const Instance& place);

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
