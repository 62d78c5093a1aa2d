/*
 * Turns the loss of the last life into a revival or the end of the run. decideDeath sends a player
 * with no life left to revive if the Ankh is held, and to die otherwise. die records the scores
 * and sets dead, which keeps it from running a second time. From then on confirmDeath waits for a
 * press, and endRun clears the globals and picks the next room.
 */
#include "core/player/death.h"

#include "core/common.h"
#include "core/game.h"
#include "core/input/buttons.h"
#include "core/input/gamepad.h"
#include "core/player/hazards.h"
#include "core/player/look.h"
#include "core/player/loot.h"
#include "core/player/player.h"
#include "frontend/records.h"
#include "frontend/scenes/challenges.h"
#include "world/doors.h"
#include "world/terrain/scenery.h"

namespace umberlok {
namespace {

Point placeOfRevival() {
    if (const auto* moai = first<oMoai>()) return {moai->x + 24, moai->y + 24};
    if (isRoom(rOlmec)) return {24, 552};
    if (const auto* entrance = firstExactly<oEntrance>()) return {entrance->x + 8, entrance->y + 8};
    return {24, 24};
}

// A stun and a burn outlast it.
void revive(oPlayer1& player) {
    global.hasAnkh = false;
    global.plife = 4;
    global.drawHUD = true;
    destroyAll<oMoaiInside>();
    const Point place = placeOfRevival();
    player.warpTo(place.x, place.y);
    // The ladder or the edge that the player held on to stays behind.
    if (player.state == oPlayer1::DUCKTOHANG) player.picture = playerLook().stand;
    player.state = oPlayer1::STANDING;
    player.xVel = player.yVel = 0;
    player.blink = player.invincible = 60;
    // A timer left over from a fall would make timeFall treat the arrival as a hard landing.
    player.fallTimer = 0;
    // meetSolid hides and deactivates a crushed player, so both flags must be set again.
    player.visible = player.active = true;
    showMessage(tr("THE ANKH SHATTERS!"), tr("YOU HAVE BEEN REVIVED!"), 150);
    playSound(sndTeleport);
}

void closeChallenge() {
    if (const auto* sun = first<oSunRoom>()) global.mini1 = sun->points;
    if (const auto* stars = first<oStarsRoom>()) global.mini3 = stars->kills;
    if (auto* moon = first<oMoonRoom>()) {
        global.mini2 = moon->baskets;
        moon->stopClock();
    }
    for (int* score : {&global.mini1, &global.mini2, &global.mini3}) *score = std::min(*score, Challenge::BEST_SCORE);
}

void die(oPlayer1& player) {
    // Hits can push life far below zero; from here on it reads 0.
    global.plife = 0;
    global.drawHUD = false;
    closeChallenge();
    scrUpdateHighscores(isLevel() ? RunEnd::Death : RunEnd::Challenge);
    player.dead = true;
    playSound(sndDie);
}

void endRun() {
    // Levels count from 1 and the slots from 0, so a death on level 5 goes into slot 4.
    if (isRealLevel()) ++global.levelDeaths.at(global.currLevel - 1);
    forgetPadPress();
    global.prevCustomLevel.clear();
    scrClearGlobals();
    // The choice comes after scrClearGlobals, so it relies on testLevel and customLevel outlasting
    // that call.
    if (!global.testLevel.empty()) {
        goToRoom(rLevelEditor);
    } else if (global.customLevel) {
        global.customLevel = false;
        goToRoom(rLoadLevel);
    } else {
        if (!isLevel()) global.scoresStart = challengeNumber();
        goToRoom(rHighscores);
    }
}

}  // namespace

int challengeNumber() {
    return isRoom(rSun) ? 1 : isRoom(rMoon) ? 2 : isRoom(rStars) ? 3 : 0;
}

void decideDeath(oPlayer1& player) {
    if (isHub() && (!player.visible || hasFallenOut(player))) restartRoom();
    if (!isLevel() && challengeNumber() == 0) return;
    if (!player.dead && global.plife < 1) {
        if (global.hasAnkh) {
            revive(player);
        } else {
            die(player);
        }
    }
    if (player.dead) stopAllMusic();
}

void confirmDeath(const oPlayer1& player) {
    if (!player.dead || (!checkAttackPressed() && !checkStartPressed())) return;
    oGame* game = theGame();
    // With 5000 in money and 1200 counted so far, the first press sets the count to 5000; the
    // second finds nothing left to hurry and ends the run. Without an oGame the first press ends
    // it at once.
    if (game && (game->moneyCount < global.money || game->drawStatus < oGame::SCORE)) {
        game->drawStatus = oGame::SCORE;
        game->moneyCount = global.money;
    } else {
        endRun();
    }
}

}  // namespace umberlok
