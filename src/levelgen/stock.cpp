#include "levelgen/stock.h"

#include "core/common.h"

// STUB

namespace umberlok {

oItem& scrGenerateItem(double x, double y, ItemTable /*table*/) {
    return spawn<oItem>(x, y);
}

oItem& scrShopItemsGen(double cellX, double cellY, ShopStyle /*shopType*/) {
    return spawn<oItem>(cellX, cellY);
}

std::string scrGetName() {
    return {};
}

}  // namespace umberlok
