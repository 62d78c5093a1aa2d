/*
 * Rates the player's records as medals and picks the cup picture for a medal. Counts earn more the
 * higher they are, the time the lower it is.
 */
#include "frontend/scenes/trophies.h"

#include "core/common.h"
#include "frontend/records.h"
#include "pictures/scenes.h"

namespace umberlok {
namespace {

// Tests the highest limit first, so the limits must rise from bronze to gold. A count equal to a
// limit earns its medal.
Medal medalForCount(int count, int bronze, int silver, int gold) {
    if (count >= gold) return Medal::Gold;
    if (count >= silver) return Medal::Silver;
    return count >= bronze ? Medal::Bronze : Medal::None;
}

// A time of 0 means that the game has not been won yet.
Medal medalForTime(int seconds) {
    // So 600 seconds is gold, 601 silver, 721 bronze, and 960 earns nothing.
    if (seconds <= 0 || seconds >= 16 * 60) return Medal::None;
    if (seconds <= 10 * 60) return Medal::Gold;
    return seconds <= 12 * 60 ? Medal::Silver : Medal::Bronze;
}

}  // namespace

DEFINE_KIND(oTrophy, Instance).picture(sGoldTrophy).depth(Depth::LADDER);
DEFINE_KIND(oMultiTrophy, Instance).picture(sGoldTrophy).depth(Depth::LADDER);

bool Medals::areAllGold() const {
    return money == Medal::Gold && time == Medal::Gold && kills == Medal::Gold && saves == Medal::Gold;
}

Medals medalsFor(const Records& records) {
    return {.money = medalForCount(records.money, 50000, 100000, 200000),
            .time = medalForTime(records.time),
            .kills = medalForCount(records.kills, 80, 100, 120),
            .saves = medalForCount(records.saves, 4, 6, 8)};
}

void oTrophy::show(Medal medal) {
    // Whatever is neither gold nor silver gets the bronze cup.
    picture = medal == Medal::Gold ? sGoldTrophy : medal == Medal::Silver ? sSilverTrophy : sBronzeTrophy;
}

}  // namespace umberlok
