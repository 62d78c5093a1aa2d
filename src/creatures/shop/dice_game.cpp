/*
 * Settles a standing bet on two dice. A keeper who minds a dice house calls in on every step, and
 * nothing happens until the gambler has a bet and both dice are rolled. The sum then decides
 * between prize, money and loss, and the bet and the dice are reset for the next round.
 */
#include "creatures/shop/dice_game.h"

#include "core/common.h"
#include "core/player/player.h"
#include "levelgen/stock.h"
#include "world/effects/particles.h"
#include "world/items/dice.h"

namespace umberlok {
namespace {

constexpr int LUCKY_ROLL = 7;
constexpr int MESSAGE_FRAMES = 200;

// Nothing until there are exactly two dice, and both have been rolled.
std::optional<int> finishedRoll() {
    if (count<oDice>() != 2) return std::nullopt;
    int sum = 0;
    for (const oDice& die : all<oDice>()) {
        if (!die.rolled) return std::nullopt;
        sum += die.value;
    }
    return sum;
}

void puffUnder(const oItem& prize) {
    kickUpDust(prize.x, prize.y + 6);
}

// The replacement is made on the old spot before the prize moves, and the inDiceHouse mark passes
// to it. With the prize at 100 and the winner at 150, the prize ends up at 132.
void handOver(oItem& prize, const oPlayer1& winner) {
    puffUnder(prize);
    scrGenerateItem(prize.x, prize.y, ItemTable::DicePrize).inDiceHouse = true;
    prize.x += 32 * sign(facingToward(prize.x, winner.x));
    puffUnder(prize);
    prize.makeFree();
    prize.inDiceHouse = false;
}

}  // namespace

void settleDiceGame(oPlayer1& gambler) {
    const std::optional<int> roll = gambler.bet > 0 ? finishedRoll() : std::nullopt;
    if (!roll) return;

    countInRealLevel(*roll < LUCKY_ROLL ? global.diceGamesLost : global.diceGamesWon);
    const std::string rolled = tr("YOU ROLLED A ") + std::to_string(*roll) + "!";
    if (*roll == LUCKY_ROLL) {
        showMessage(tr("YOU ROLLED A SEVEN!"), tr("YOU WIN A PRIZE!"), MESSAGE_FRAMES);
        for (oItem& item : all<oItem>()) {
            if (item.inDiceHouse) handOver(item, gambler);
        }
    } else if (*roll > LUCKY_ROLL) {
        showMessage(rolled, tr("CONGRATULATIONS! YOU WIN!"), MESSAGE_FRAMES);
        collectMoney(2 * gambler.bet);
    } else {
        showMessage(rolled, tr("I'M SORRY, BUT YOU LOSE!"), MESSAGE_FRAMES);
    }
    // Without this reset the same two dice would be settled again on the next step.
    gambler.bet = 0;
    for (oDice& die : all<oDice>()) die.rolled = false;
}

}  // namespace umberlok
