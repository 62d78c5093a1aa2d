/*
 * Lets the player leave a room by the title's ladder, a hub door or a level's exit. enterHubDoor
 * and enterExit both ask doorBeingEntered, settle what is in the hand and call walkInto, which
 * starts the walk and shields the player during it. A hub door leaves its destination in pExit for
 * passThroughDoor to read after the walk, while an exit raises the level's number. handInAtExit
 * takes an idol or a damsel without the player leaving.
 */
#include "core/player/doorways.h"

#include "core/common.h"
#include "core/player/look.h"
#include "core/player/loot.h"
#include "core/player/player.h"
#include "creatures/damsel.h"
#include "creatures/lush/monkey.h"
#include "frontend/scenes/title.h"
#include "pictures/player.h"
#include "world/doors.h"
#include "world/items/bomb.h"
#include "world/items/idol.h"
#include "world/items/rope.h"

namespace umberlok {
namespace {

struct HubDoor {
    const KindInfo* kind;
    oPlayer1::Door door;
};

const HubDoor HUB_DOORS[] = {
    {&kindOf<oXScores>(), oPlayer1::xSCORES},
    {&kindOf<oXTutorial>(), oPlayer1::xTUTORIAL},
    {&kindOf<oXTitle>(), oPlayer1::xTITLE},
    {&kindOf<oXEnd>(), oPlayer1::xEND},
    {&kindOf<oXShortcut5>(), oPlayer1::xSHORTCUT5},
    {&kindOf<oXShortcut9>(), oPlayer1::xSHORTCUT9},
    {&kindOf<oXShortcut13>(), oPlayer1::xSHORTCUT13},
    {&kindOf<oXSun>(), oPlayer1::xSUN},
    {&kindOf<oXMoon>(), oPlayer1::xMOON},
    {&kindOf<oXStars>(), oPlayer1::xSTARS},
    {&kindOf<oXChange>(), oPlayer1::xCHANGE},
    {&kindOf<oXChange2>(), oPlayer1::xCHANGE2},
};

oPlayer1::Door hubDoorAt(double x, double y) {
    for (const HubDoor& row : HUB_DOORS) {
        // The rectangle is a single point. The first row that matches wins, and a door without a
        // marker counts as xSTART.
        if (query::inRect(*row.kind, query::between(x, y, x, y))) return row.door;
    }
    return oPlayer1::xSTART;
}

template <class Doorway>
const Doorway* doorBeingEntered(const oPlayer1& player) {
    const bool stepsIn = player.kUp && player.isOnGround() && !player.isDown() && !player.whipping;
    return stepsIn && !player.isWalkingOut() ? findAt<Doorway>(player.x, player.y) : nullptr;
}

void walkInto(oPlayer1& player, const Instance& door) {
    player.x = door.x + 8;
    player.play(playerLook().exit, 0.5);
    player.active = false;
    player.invincible = 999;
    player.depth = Depth::IN_DOORWAY;
    playSound(sndSteps);
}

// Returns what it is worth.
int cashIn(const oPlayer1& player, oGoldIdol& idol) {
    countInRealLevel(global.idolsConverted);
    // The conditional picks the counter itself, not a copy, so the increment lands in the global.
    ++(idol.is<oCrystalSkull>() ? global.skulls : global.idols);
    return idol.cashIn(player);
}

// A light main item goes along to the next level, and an unused bomb or rope back into the bag.
void packHand(oPlayer1& player) {
    const Carryable* thing = player.holdItem.get();
    const bool staysBehind = !thing || thing->heavy;
    // Noted before the hand is emptied, because emptyHand clears pickupItemType. With an unlit
    // bomb held over a pistol, this keeps "Pistol", and the bomb goes back into the count below.
    global.pickupItem = staysBehind ? std::string_view{} : player.pickupItemType;
    // A heavy thing or a lit bomb is only let go and remains in the room; anything else is
    // destroyed by putAway.
    if (staysBehind || (thing->is<oBomb>() && thing->armed)) {
        player.emptyHand();
        return;
    }
    if (thing->is<oBomb>()) ++global.bombs;
    if (thing->is<oRopeThrow>()) ++global.rope;
    player.putAway();
}

}  // namespace

void climbOutOfTitle(oPlayer1& player) {
    if (!isRoom(rTitle) || player.state != oPlayer1::CLIMBING || player.y >= 2 * CELL) return;
    player.emptyHand();
    spawn<oPDummy5>(player.x, player.y);
    player.destroy();
}

void enterHubDoor(oPlayer1& player) {
    const auto* door = doorBeingEntered<oXStart>(player);
    if (!door) return;
    if (isRoom(rOlmec)) {
        packHand(player);
    } else {
        player.emptyHand();
    }
    walkInto(player, *door);
    // walkInto has just centred the player on the door, so the marker is looked up at that place.
    player.pExit = hubDoorAt(player.x, player.y);
    if (player.pExit != oPlayer1::xCHANGE2) stopAllMusic();
}

void enterExit(oPlayer1& player) {
    const auto* exit = doorBeingEntered<oExit>(player);
    if (!exit) return;
    // The hand must be settled before packHand, which empties it. A damsel with no hp left is only
    // marked as thrown.
    if (auto* idol = player.holding<oGoldIdol>()) {
        global.money += cashIn(player, *idol);
    } else if (auto* damsel = player.holding<oDamsel>(); damsel && damsel->hp > 0) {
        damsel->walkOutThrough(*exit);
    } else if (damsel) {
        damsel->status = oDamsel::THROWN;
    }
    packHand(player);
    bankCollectedMoney();
    // The lookups of oXMarket and oXGold below use this corrected position.
    player.y = exit->y + 8;
    walkInto(player, *exit);
    stopAllMusic();

    countDown(global.thiefLevel);
    // The number rises as the walk begins, so transitionRoom already sees that of the next level.
    ++global.currLevel;
    if (findAt<oXMarket>(player.x, player.y)) global.genBlackMarket = true;
    if (findAt<oXGold>(player.x, player.y)) global.cityOfGold = true;
    if (!exit->leadsTo.empty()) global.nextCustomLevel = exit->leadsTo;
    for (oMonkey& monkey : all<oMonkey>()) {
        if (monkey.isClinging()) monkey.jumpOff(randSpread(1));
    }
}

void handInAtExit(oPlayer1& player) {
    const oExit* exit = player.holdItem ? findAt<oExit>(player.x, player.y) : nullptr;
    if (!exit) return;
    if (auto* idol = player.holding<oGoldIdol>()) {
        // The player stays in the level, so the value goes through collectMoney and not straight
        // into the total as in enterExit.
        collectMoney(cashIn(player, *idol));
    } else if (auto* damsel = player.holding<oDamsel>(); damsel && damsel->active && damsel->hp > 0) {
        damsel->walkOutAlone(*exit);
    }
}

}  // namespace umberlok
