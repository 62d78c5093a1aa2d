/*
 * Answers what the shops of a run share: which rooms are shops, whether keepers are hostile, what
 * kisses and bets cost, and who takes offence.
 */
#include "creatures/shop/shop_rules.h"

#include "core/common.h"
#include "creatures/shop/shopkeeper.h"
#include "levelgen/grid.h"

namespace umberlok {

bool isInShop(double x, double y) {
    const RoomCode code = global.roomPath[scrGetRoomX(x)][scrGetRoomY(y)];
    return code == ROOM_SHOP_RIGHT || code == ROOM_SHOP_LEFT;
}

bool shopsAreHostile() {
    return global.thiefLevel > 0 || global.murderer;
}

int getKissValue() {
    // Level 2 asks 10000 and level 4 asks 20000.
    return 10000 + 5000 * (global.currLevel - 2);
}

int diceBet() {
    // Level 3 stakes 2500.
    return 1000 + 500 * global.currLevel;
}

void scrShopkeeperAnger(const Instance& caller, Offence offence) {
    if (auto* keeper = nearest<oShopkeeper>(caller.x, caller.y)) keeper->takeOffence(offence);
}

void angerEveryShopkeeper(Offence offence) {
    for (oShopkeeper& keeper : all<oShopkeeper>()) keeper.takeOffence(offence);
}

}  // namespace umberlok
