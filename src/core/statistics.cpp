/*
 * Keeps the tallies of kills and deaths and takes life from the player. The lifetime tables move
 * only in real levels, while life and the run's kills change anywhere.
 */
#include "core/statistics.h"

#include "core/global.h"
#include "core/routines.h"

namespace umberlok {
namespace {

void loseLifeCounting(int amount, int& deaths) {
    // A player already at 0 is skipped, so one death is not counted twice.
    if (global.plife <= 0) return;
    global.plife -= amount;
    if (global.plife <= 0) countInRealLevel(deaths);
}

}  // namespace

int storedCount(double number) {
    constexpr double LARGEST = 1e9;
    // NaN fails both comparisons and so reads as 0 too.
    return number >= 0 && number <= LARGEST ? static_cast<int>(number) : 0;
}

void countInRealLevel(int& counter) {
    if (isRealLevel()) ++counter;
}

void recordKill(KillOf::Creature row, int& tally) {
    countInRealLevel(global.enemyKills[row]);
    ++tally;
    ++global.kills;
}

void loseLife(int amount, DeathBy::Creature cause) {
    loseLifeCounting(amount, global.enemyDeaths[cause]);
}

void loseLife(int amount, DeathBy::Mishap cause) {
    loseLifeCounting(amount, global.miscDeaths[cause]);
}

}  // namespace umberlok
