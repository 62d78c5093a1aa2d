#include "world/items/dice.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/impact.h"
#include "creatures/shop/shop_rules.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/hud.h"
#include "pictures/items.h"

namespace umberlok {
namespace {

constexpr double TUMBLING_SPEED = 2;
constexpr double STRIKING_SPEED = 3;
constexpr double TOP_FALLING_SPEED = 6;

Picture faceOf(int value) {
    return std::array{sDice1, sDice2, sDice3, sDice4, sDice5, sDice6}.at(value - 1);
}

bool betStands() {
    const oPlayer1* player = thePlayer();
    return player && player->bet > 0;
}

}  // namespace

DEFINE_KIND(oDice, oItem).picture(sDice1);

void oDice::create() {
    oItem::create();
    type = "Dice";
    heavy = true;
    value = rand(1, 6);
}

void oDice::step() {
    if (isAwake()) getAbout();
    if (isFasterThan(TUMBLING_SPEED)) {
        tumble();
    } else if (isCollisionBottom(1)) {
        comeToRest();
    }
}

void oDice::draw() {
    drawPicture(picture, frame, x, y);
    if (!rolled && betStands()) drawPicture(sRedArrowDown, 0, x, y - 12);
}

void oDice::getAbout() {
    if (!exists<oShopkeeper>()) cost = 0;
    if (isLevel() && !isInShop(x, y)) scrShopkeeperAnger(*this, Offence::Theft);
    if (held) {
        followHand();
    } else {
        depth = global.hasSpectacles ? Depth::FOREMOST : Depth::BURIED;
        fly();
    }
    if (!destroyed() && isFasterThan(STRIKING_SPEED)) strike();
}

void oDice::fall() {
    if (!colBot && yVel < TOP_FALLING_SPEED) yVel += myGrav;
}

void oDice::strike() {
    strikeCreature(*this, Missile::Die);
    strikeDamsel(*this, Missile::Die);
}

void oDice::tumble() {
    picture = sDiceRoll;
    value = rand(1, 6);
    if (betStands()) rolling = true;
}

void oDice::comeToRest() {
    picture = faceOf(value);
    if (!rolling || yVel != 0) return;
    if (rolled) scrShopkeeperAnger(*this, Offence::Theft);  // rolling the same die twice is cheating
    rolled = true;
    rolling = false;
}

}  // namespace umberlok
