#pragma once

#include "creatures/enemy.h"
#include "creatures/shop/shop_rules.h"

namespace umberlok {

class oShopkeeper : public oEnemy {
public:
    enum State { IDLE, WALK, ATTACK, THROW, PATROL };
    ShopStyle style = ShopStyle::General;
    bool angered = false;
};

class oShopkeeper2 : public oShopkeeper {};

}  // namespace umberlok
