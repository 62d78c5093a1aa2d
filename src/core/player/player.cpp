#include "core/player/player.h"

#include "core/common.h"
#include "pictures/player.h"

// STUB

namespace umberlok {

DEFINE_KIND(oPlayer1, oCharacter).picture(sStandLeft).order(-1).depth(Depth::PLAYER);

oPlayer1* thePlayer() {
    return first<oPlayer1>();
}

void oPlayer1::create() {
    setCollisionBounds(-5, -8, 5, 8);
}

void oPlayer1::letGo() {
    if (holdItem) holdItem->held = false;
    holdItem = nullptr;
    pickupItemType = {};
}

void oPlayer1::scrHoldItem(std::string_view) {}

void oPlayer1::scrDropItem(double, double) {
    letGo();
}

void oPlayer1::scrStealItem() {}

bool oPlayer1::isWalkingOut() const {
    return false;
}

}  // namespace umberlok
