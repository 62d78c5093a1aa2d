#pragma once

#include <string>

#include "creatures/shop/shop_rules.h"
#include "world/items/item.h"

namespace umberlok {

enum class ItemTable { DicePrize = 1, AnyFree = 2 };

oItem& scrGenerateItem(double x, double y, ItemTable table);
oItem& scrShopItemsGen(double cellX, double cellY, ShopStyle shopType);
std::string scrGetName();

}  // namespace umberlok
