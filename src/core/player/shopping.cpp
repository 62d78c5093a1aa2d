/*
 * Settles what the player owes, wins over or takes in a shop. A cost above zero marks a held thing
 * as unpaid, and scrStealItem makes it the player's own after a purchase as well as after a theft.
 * pay answers the pay button and tries the held thing first, then a bet or a kiss, while
 * makeOffWithGoods watches for unpaid goods that leave the shop.
 */
#include "core/player/shopping.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/damsel.h"
#include "creatures/shop/shop_rules.h"
#include "creatures/shop/shopkeeper.h"
#include "levelgen/grid.h"
#include "world/items/equipment.h"

namespace umberlok {
namespace {

constexpr int SHORT_MESSAGE = 80;
constexpr int LONG_MESSAGE = 200;

// Tells whether the player has been refused.
bool buyHeldThing(oPlayer1& player) {
    // An empty hand counts as a price of 0, which is nothing to buy and so no refusal.
    const int price = player.holdItem ? player.holdItem->cost : 0;
    if (price <= 0) return false;
    // Having exactly the price is enough.
    if (price > global.money) {
        showMessage(tr("YOU HAVEN'T GOT ENOUGH MONEY!"), "", SHORT_MESSAGE);
        player.letGo();
        return true;
    }
    countInRealLevel(global.itemsBought);
    global.money -= price;
    player.scrStealItem();
    global.messageTimer = SHORT_MESSAGE;
    return false;
}

bool isInDiceHouse(const oPlayer1& player, const oShopkeeper& keeper) {
    // In the black market the room under the player decides, not the style of the one keeper
    // passed in.
    if (!global.blackMarket) return keeper.style == ShopStyle::Craps;
    return global.roomPath[scrGetRoomX(player.x)][scrGetRoomY(player.y)] == ROOM_SHOP_LEFT;
}

void placeBet(oPlayer1& player) {
    const std::string stake = std::to_string(diceBet());
    // The stake stays in bet, so a second press while it is above zero takes no more money.
    if (player.bet > 0) {
        showMessage(tr("ONE BET AT A TIME!"), tr("PLEASE ROLL THE DICE!"), LONG_MESSAGE);
    } else if (global.money < diceBet()) {
        showMessage(tr("YOU NEED $") + stake + tr(" TO BET!"), "", LONG_MESSAGE);
    } else {
        countInRealLevel(global.diceGamesPlayed);
        player.bet = diceBet();
        global.money -= player.bet;
        showMessage(tr(" YOU BET $") + stake + "!", tr("NOW ROLL THE DICE!"), LONG_MESSAGE);
    }
}

void buyKiss(const oPlayer1& player, bool justRefused) {
    auto* damsel = nearest<oDamsel>(player.x, player.y);
    if (!damsel || !damsel->forSale || distanceBetween(player, *damsel) >= CELL) return;
    if (justRefused || global.money < getKissValue()) {
        // After a refusal the message names the damsel's own price, otherwise that of a kiss.
        const int price = justRefused ? damsel->cost : getKissValue();
        showMessage(tr("YOU NEED $") + std::to_string(price) + "!", tr("GET OUTTA HERE, DEADBEAT!"), LONG_MESSAGE);
    } else if (!damsel->held) {
        countInRealLevel(global.kissesBought);
        damsel->kiss();
        global.money -= getKissValue();
        ++global.plife;
        showMessage(global.isDamsel ? tr("NOW AIN'T HE SWEET!") : tr("NOW AIN'T SHE SWEET!"), "", LONG_MESSAGE);
    }
}

}  // namespace

void makeOffWithGoods(oPlayer1& player) {
    if (!player.holdItem) return;
    if (player.holdItem->cost <= 0) {
        // Its price may have gone while it was in the hand.
        if (player.holding<Equipment>()) player.scrStealItem();
    } else if (!isLevel()) {
        player.scrStealItem();
    } else if (!isInShop(player.x, player.y)) {
        // Whichever of the two steps notices the theft first counts it: the thing's own price is gone after this.
        countInRealLevel(global.itemsStolen);
        player.scrStealItem();
        scrShopkeeperAnger(player, Offence::Theft);
    }
}

void pay(oPlayer1& player) {
    const oShopkeeper* keeper = first<oShopkeeper>();
    if (!keeper || !isLevel() || !isInShop(player.x, player.y)) return;
    const bool refused = buyHeldThing(player);
    // The held thing has been dealt with by now, so hostile shops rule out only bets and kisses.
    if (shopsAreHostile()) return;
    if (isInDiceHouse(player, *keeper)) placeBet(player);
    if (keeper->style == ShopStyle::Kissing) buyKiss(player, refused);
}

}  // namespace umberlok
