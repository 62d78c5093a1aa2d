/*
 * Runs the treasure that is exchanged for money instead of being kept. Each step first lets the
 * ordinary item physics run, then tries a sale to a nearby shopkeeper, then checks whether the
 * idol has left its pedestal. cashIn() does the removal and works out the sum, but leaves paying
 * it to the caller.
 */
#include "world/items/idol.h"

#include "core/common.h"
#include "creatures/shop/shop_rules.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/items.h"
#include "world/effects/popups.h"
#include "world/terrain/blocks.h"

namespace umberlok {
namespace {

constexpr double SELLING_RANGE = 80;

}  // namespace

DEFINE_KIND(oGoldIdol, oItem).picture(sGoldIdol);
DEFINE_KIND(oCrystalSkull, oGoldIdol).picture(sCrystalSkull);

void oGoldIdol::create() {
    oItem::create();
    type = "Gold Idol";
    trigger = true;
    heavy = true;
    value = 5000;
}

void oGoldIdol::step() {
    oItem::step();
    if (destroyed() || !view().contains(x, y, 8)) return;
    if (liesBeforeBuyer()) {
        ++global.idols;
        showMessage(tr("PLEASURE DOING BUSINESS!"), "", 100);
        collectMoney(cashIn(*this));
    }
    // Knocked off its pedestal it counts as grabbed, and the trap is never sprung.
    if (trigger && !colBot) {
        // Clearing the trigger also makes sure that one idol is counted as grabbed here only once.
        trigger = false;
        ++global.idolsGrabbed;
    }
}

int oGoldIdol::cashIn(const Instance& place) {
    playSound(sndCoin);
    spawn<oBigCollect>(place.x, place.y - 8);
    destroy();
    // The payout grows with the level type: a gold idol fetches 5000 at type 0 and 15000 at type
    // 2.
    return value * (global.levelType + 1);
}

// The idol must have been put down on shop brick, and the range is horizontal only and exclusive:
// with the keeper at x 200, an idol at 121 sells and one at 120 does not.
bool oGoldIdol::liesBeforeBuyer() const {
    if (held || !isLevel() || shopsAreHostile() || !findAt<oBrickSmooth>(x, y + 4)) return false;
    const auto* keeper = first<oShopkeeper>();
    return keeper && keeper->status == oShopkeeper::IDLE && std::abs(keeper->x - x) < SELLING_RANGE;
}

// The base sets 5000 first, so the higher value must follow it. The type stays "Gold Idol".
void oCrystalSkull::create() {
    oGoldIdol::create();
    value = 15000;
}

}  // namespace umberlok
