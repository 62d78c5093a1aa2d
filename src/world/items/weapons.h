#pragma once

#include "world/items/item.h"

namespace umberlok {

// Used from the hand instead of being thrown. What each one does is the player's business; the kinds are rows of a
// table.
class Weapon : public oItem {
public:
    void create() override;
    void step() override;

    void becomeOwned() override;

protected:
    Weapon() = default;
};

class oShotgun : public Weapon {};

class oPistol : public Weapon {};

class oWebCannon : public Weapon {};

class oTeleporter : public Weapon {};

class oMachete : public Weapon {};

class oMattock : public Weapon {};

// Its frame shows how far it is drawn.
class oBow : public Weapon {
public:
    void create() override;
    void step() override;
};

// The key to the city of gold, which not even lava destroys.
class oSceptre : public Weapon {
private:
    void sinkOutOfSight() override {}
};

}  // namespace umberlok
