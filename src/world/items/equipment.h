#pragma once

#include "world/items/item.h"

namespace umberlok {

class Equipment : public oItem {
public:
    void grant() {}
};

class oBombBag : public Equipment {};

class oBombBox : public Equipment {};

class oPaste : public Equipment {};

class oRopePile : public Equipment {};

class oParaPickup : public Equipment {};

class oCompass : public Equipment {};

class oSpringShoes : public Equipment {};

class oSpikeShoes : public Equipment {};

class oLeapkins : public Equipment {};

class oSpectacles : public Equipment {};

class oGloves : public Equipment {};

class oMitt : public Equipment {};

class oJetpack : public Equipment {};

class oCapePickup : public Equipment {};

class oAnkh : public Equipment {};

class oUdjatEye : public Equipment {};

class oCrown : public Equipment {};

class oKapala : public Equipment {};

}  // namespace umberlok
