#pragma once

#include "world/items/item.h"

namespace umberlok {

// What is never carried for long: once it is the player's it turns into a gift for the rest of the run, or into more
// bombs or ropes. The kinds are rows of a table.
class Equipment : public oItem {
public:
    void create() override;

    void becomeOwned() override { grant(); }
    void grant();  // takes effect, says so and is gone

protected:
    Equipment() = default;
};

class oBombBag : public Equipment {};

class oBombBox : public Equipment {
public:
    void create() override;
};

class oRopePile : public Equipment {};

class oPaste : public Equipment {};

class oParaPickup : public Equipment {};

class oCompass : public Equipment {};

class oSpringShoes : public Equipment {};

class oSpikeShoes : public Equipment {};

class oLeapkins : public Equipment {};

class oSpectacles : public Equipment {};

class oGloves : public Equipment {};

class oMitt : public Equipment {};

class oJetpack : public Equipment {
public:
    void create() override;
    void step() override;
};

class oCapePickup : public Equipment {};

class oAnkh : public Equipment {};

class oUdjatEye : public Equipment {};

class oCrown : public Equipment {};

class oKapala : public Equipment {};

}  // namespace umberlok
