#pragma once

#include <string>

#include "creatures/shop/shop_rules.h"
#include "world/items/item.h"

namespace umberlok {

enum class ItemTable {
    DicePrize,  // at its own price
    AnyFree,    // all equally likely
};

oItem& scrGenerateItem(double x, double y, ItemTable table);

// Puts one item up for sale in a shop's cell, priced for the current level.
oItem& scrShopItemsGen(double cellX, double cellY, ShopStyle shopType);

// A name for a shopkeeper.
std::string scrGetName();

}  // namespace umberlok
