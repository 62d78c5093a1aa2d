// The shopkeeper's friendly side. He only talks, follows and pays out: buying is the player's business.

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/shop/dice_game.h"
#include "creatures/shop/shopkeeper.h"
#include "frontend/control_labels.h"
#include "levelgen/grid.h"
#include "levelgen/stock.h"
#include "world/items/item.h"

namespace umberlok {
namespace {

constexpr int MESSAGE_FRAMES = 200;

// Null stands both for empty hands and for an item without a price, so callers also use the result
// as the test for someone who still has to pay.
const oItem* unpaidGoods(const oPlayer1& customer) {
    return customer.holdItem && customer.holdItem->cost > 0 ? customer.holdItem->as<oItem>() : nullptr;
}

bool shareARoom(const Instance& one, const Instance& other) {
    return scrGetRoomX(one.x) == scrGetRoomX(other.x) && scrGetRoomY(one.y) == scrGetRoomY(other.y);
}

std::string payLabel() {
    return global.touchControlsVisibility > 0 ? "$" : controlLabel(global.keyPayVal, global.joyPayVal);
}

// Shows a line over a prompt, one part of which names the pay button.
void showPrompt(std::string line, std::vector<std::string> prompt, int buttonPart) {
    showMessage(std::move(line), "", MESSAGE_FRAMES);
    global.message2 = std::move(prompt);
    // The index counts the parts from zero: in the kissing prompt the dollar sign, the price and
    // the words up to PRESS are 0 to 2, so the button is 3. A prompt with other parts needs
    // another index.
    global.message2Highlights = {buttonPart};
}

std::string welcomeTo(ShopStyle style) {
    const auto named = [](const std::string& shop) { return tr("WELCOME TO ") + scrGetName() + shop; };
    switch (style) {
        case ShopStyle::Bomb: return named(tr("'S BOMB SHOP!"));
        case ShopStyle::Weapon: return named(tr("'S ARMORY!"));
        case ShopStyle::Clothing: return named(tr("'S CLOTHING SHOP!"));
        case ShopStyle::Rare: return named(tr("'S SPECIALTY SHOP!"));
        case ShopStyle::Craps: return named(tr("'S DICE HOUSE!"));
        case ShopStyle::Kissing: return named(tr("'S KISSING PARLOR!"));
        case ShopStyle::Ankh: return tr("I HAVE SOMETHING SPECIAL...");
        default: return named(tr("'S SUPPLY SHOP!"));
    }
}

}  // namespace

void oShopkeeper::serve(oPlayer1& customer) {
    if (const oItem* goods = unpaidGoods(customer)) {
        // This runs before the status is looked at, so the prompt is renewed on each step that
        // goods are held, whether he minds the counter or follows.
        showPrompt(goods->buyMessage, {tr("PRESS "), payLabel(), tr(" TO PURCHASE.")}, 1);
    }
    if (status == IDLE) {
        mindCounter(customer);
    } else {
        follow(customer);
    }
}

void oShopkeeper::mindCounter(oPlayer1& customer) {
    bounced = false;
    if (colLeft) ++x;
    if (colRight) --x;
    // Pressed from both sides, his two steps above cancel each other out, and he turns on the
    // player.
    if (colLeft && colRight) status = ATTACK;
    facing = facingToward(x + 8, customer.x);
    if (yVel < 0 && colTop) yVel = 0;

    const bool hasCustomer = shareARoom(*this, customer);
    // Tested before the welcome, so a wanted player is not greeted.
    if (shopsAreHostile()) {
        status = PATROL;
    } else if (hasCustomer && !welcomed) {
        greet();
    }
    // This branch comes first, so goods in hand do not make the keeper of a dice house leave his
    // counter, and the bet is looked at on every call, even with the gambler in another room.
    if (style == ShopStyle::Craps) {
        settleDiceGame(customer);
    } else if (hasCustomer && unpaidGoods(customer)) {
        status = FOLLOW;
    }
}

void oShopkeeper::greet() {
    welcomed = true;
    const std::string welcome = welcomeTo(style);
    if (style == ShopStyle::Craps) {
        showPrompt(welcome, {tr("PRESS "), payLabel(), tr(" TO BET $"), std::to_string(diceBet()), "."}, 1);
    } else if (style == ShopStyle::Kissing) {
        showPrompt(welcome, {"$", std::to_string(getKissValue()), tr(" A KISS. PRESS "), payLabel(), "."}, 3);
    } else {
        showMessage(welcome, "", MESSAGE_FRAMES);
    }
}

void oShopkeeper::follow(const oPlayer1& customer) {
    animationSpeed = 0.5;
    turnAtWalls();
    turnToward(customer, 10);
    const double distance = distanceBetween(*this, customer);
    const bool waits = distance < 12 || customer.y < y;
    // His speed grows with the distance: 1.5 at 16 pixels, 2.25 at 24, and 3 from 32 on. Closer
    // than 12, or with the customer higher up than he is, he stands still.
    xVel = waits ? 0 : std::min(distance / 16 * 1.5, 3.0) * sign(facing);
    // It does not matter whether the goods were paid for or put down: he goes back to minding the
    // counter either way.
    if (!unpaidGoods(customer)) status = IDLE;
}

}  // namespace umberlok
