/*
 * Chooses the player's remarks on a level by fixed priority and spaces them out with alarms. The
 * first call speaks of darkness or the black market before anything else. remarkOnPlace covers the
 * other features and tells whether one more is waiting, in which case the next alarm is set.
 */
#include "core/player/feature_messages.h"

#include "core/common.h"
#include "core/player/player.h"

namespace umberlok {
namespace {

constexpr int FRAMES_SHOWN = 200;
// Ten frames longer than a message stays, so that one is gone before the next appears.
constexpr int FRAMES_APART = 210;

void remark(std::string firstLine, std::string secondLine = "") {
    showMessage(std::move(firstLine), std::move(secondLine), FRAMES_SHOWN);
}

// Tells whether another feature is waiting its turn. The two features that can come with a second are left out when
// they have been named already.
bool remarkOnPlace(bool alreadyNamed) {
    if (global.snakePit) {
        remark(tr("I HEAR SNAKES... I HATE SNAKES!"));
    } else if (global.cemetary && !alreadyNamed) {
        remark(tr("THE DEAD ARE RESTLESS!"));
        // With a lake as well, the first call names the dead and returns true; a later call skips
        // them and reaches the water.
        return global.lake;
    } else if (global.lake) {
        remark(tr("I CAN HEAR RUSHING WATER..."));
    } else if (global.yetiLair) {
        remark(tr("IT SMELLS LIKE WET FUR IN HERE!"));
    } else if (global.alienCraft) {
        remark(tr("THERE'S A PSYCHIC PRESENCE HERE!"));
    } else if (global.cityOfGold && !alreadyNamed) {
        remark(tr("IT'S THE LEGENDARY CITY OF GOLD!"));
        return global.sacrificePit;
    } else if (global.sacrificePit) {
        remark(tr("I CAN HEAR PRAYERS TO KALI!"));
    }
    return false;
}

}  // namespace

void showFirstFeatureMessage(oPlayer1& player) {
    if (isRoom(rTutorial)) return;
    if (global.darkLevel && global.hasCrown) {
        remark(tr("THE HEDJET SHINES BRIGHTLY."));
    } else if (global.darkLevel) {
        remark(tr("I CAN'T SEE A THING!"), tr("I'D BETTER USE THESE FLARES!"));
    } else if (global.blackMarket) {
        remark(tr("WELCOME TO THE BLACK MARKET!"));
    } else if (!remarkOnPlace(false)) {
        return;
    }
    // Darkness and the black market set this alarm whether or not another feature follows; the
    // second call then finds out.
    player.alarm[oPlayer1::SECOND_FEATURE_MESSAGE] = FRAMES_APART;
}

void showSecondFeatureMessage(oPlayer1& player) {
    // On a dark level the first remark was about the darkness, so the dead or the city may still
    // be named here.
    if (remarkOnPlace(!global.darkLevel)) player.alarm[oPlayer1::THIRD_FEATURE_MESSAGE] = FRAMES_APART;
}

void showThirdFeatureMessage() {
    if (global.lake) {
        remark(tr("YOU HEAR RUSHING WATER..."));
    } else if (global.sacrificePit) {
        remark(tr("I CAN HEAR PRAYERS TO KALI!"));
    }
}

}  // namespace umberlok
