/*
 * Carries out what a door does once the player has walked into it. passThroughDoor banks the money
 * and switches on pExit. Most doors go through startRun, which sets gameStart, or leaveRunFor,
 * which clears it, and both then change the room. The two changing doors stay in the room and
 * rebuild the player there instead.
 */
#include "core/player/destinations.h"

#include <utility>

#include "core/common.h"
#include "core/player/death.h"
#include "core/player/look.h"
#include "core/player/loot.h"
#include "core/player/player.h"

namespace umberlok {
namespace {

void leaveRunFor(RoomId destination) {
    global.gameStart = false;
    goToRoom(destination);
}

void startRun(RoomId destination, bool byShortcut) {
    // Written at every start, so that a shortcut taken in an earlier run doesn't linger.
    global.usedShortcut = byShortcut;
    global.gameStart = true;
    goToRoom(destination);
}

void startTutorial() {
    global.currLevel = 0;
    global.bombs = 0;
    global.rope = 2;
    startRun(rTutorial, false);
}

void takeShortcut(int level, RoomId destination) {
    global.currLevel = level;
    startRun(destination, true);
}

// By now the level's number is that of the next level, but its type is still that of the one finished.
RoomId transitionRoom() {
    // Finishing level 4 makes the number 5 and gives rTransition1x. Finishing level 3 makes it 4,
    // which matches none of these, so the type decides.
    if (global.currLevel == 5) return rTransition1x;
    if (global.currLevel == 9) return rTransition2x;
    if (global.currLevel == 13) return rTransition3x;
    if (global.levelType == LEVEL_CAVE) return rTransition1;
    if (global.levelType == LEVEL_LUSH) return rTransition2;
    return global.levelType == LEVEL_ICE ? rTransition3 : rTransition4;
}

void leaveLevel() {
    // enterExit has already raised the number, so 16 means that level 15 has just been finished.
    if (global.currLevel == 16) global.cityOfGold = false;
    if (global.testLevel.empty()) {
        leaveRunFor(transitionRoom());
    } else {
        scrClearGlobals();
        leaveRunFor(rLevelEditor);
    }
}

void takeStartDoor() {
    // The flag is read and cleared in one step: the first start leads to the tutorial, and later
    // ones straight to a level.
    if (std::exchange(global.firstTime, false)) {
        startTutorial();
    } else {
        startRun(global.levelType == LEVEL_ICE ? rLevel2 : rLevel, false);
    }
}

void returnToTitle() {
    if (isRoom(rHighscores)) global.titleStart = 1;
    if (isRoom(rTutorial)) {
        scrClearGlobals();
        global.titleStart = 3;
        global.darkLevel = global.snakePit = false;
        global.messageTimer = 0;
        global.mini1 = global.mini2 = global.mini3 = 0;
    }
    leaveRunFor(rTitle);
}

// The changing doors turn the player into somebody else, or back into the explorer.
void changeLook(oPlayer1& player, bool& look, Facing facing) {
    // look refers to one of the two flags cleared below, so its opposite must be worked out first.
    // A damsel at xCHANGE gets false and ends as the explorer; a tunnel man there gets true and
    // ends as the damsel.
    const bool wanted = !look;
    global.isDamsel = global.isTunnelMan = false;
    look = wanted;
    resetSupplies();
    player.picture = playerLook().stand;
    player.facing = facing;
    player.state = oPlayer1::STANDING;
    // walkInto had set the doorway's depth, switched the player off and made them invincible; as
    // they stay in this room, all three are undone here.
    player.depth = Depth::PLAYER;
    player.active = true;
    player.invincible = 0;
    player.xVel = 0;
}

}  // namespace

void passThroughDoor(oPlayer1& player) {
    // This comes before the switch because some branches clear the globals.
    bankCollectedMoney();
    switch (player.pExit) {
        // The same value serves twice: during a run it means the level's exit, and outside one the
        // door that starts a run.
        case oPlayer1::xSTART:
            if (global.gameStart) {
                leaveLevel();
            } else {
                takeStartDoor();
            }
            break;
        case oPlayer1::xTUTORIAL: startTutorial(); break;
        case oPlayer1::xTITLE: returnToTitle(); break;
        case oPlayer1::xSCORES:
            global.scoresStart = challengeNumber();
            leaveRunFor(rHighscores);
            break;
        case oPlayer1::xEND: leaveRunFor(rEnd); break;
        case oPlayer1::xSUN: leaveRunFor(rSun); break;
        case oPlayer1::xMOON: leaveRunFor(rMoon); break;
        case oPlayer1::xSTARS: leaveRunFor(rStars); break;
        case oPlayer1::xSHORTCUT5: takeShortcut(5, rLevel); break;
        case oPlayer1::xSHORTCUT9: takeShortcut(9, rLevel2); break;
        case oPlayer1::xSHORTCUT13: takeShortcut(13, rLevel); break;
        case oPlayer1::xCHANGE: changeLook(player, global.isDamsel, LEFT); break;
        case oPlayer1::xCHANGE2: changeLook(player, global.isTunnelMan, RIGHT); break;
    }
    global.cleanSolids = true;
}

}  // namespace umberlok
