/*
 * Runs the three challenge rooms, almost wholly by alarms. Challenge sets up what they share, and
 * each room adds alarms of its own, numbered from FIRST_FREE_ALARM. A room's create and onAlarm
 * must call those of Challenge, or the countdown and the music would not run. The sun and star
 * rooms go on while the player lives, whereas the moon room ends when its clock runs out and
 * enters its own result in the records.
 */
#include "frontend/scenes/challenges.h"

#include <algorithm>

#include "core/common.h"
#include "core/game.h"
#include "core/player/player.h"
#include "creatures/cave/ghost.h"
#include "creatures/cave/spider.h"
#include "creatures/damsel.h"
#include "creatures/lush/vampire.h"
#include "creatures/shop/shopkeeper.h"
#include "frontend/records.h"
#include "frontend/scenes/archery.h"
#include "frontend/text.h"
#include "pictures/hud.h"
#include "world/doors.h"
#include "world/effects/particles.h"
#include "world/items/bomb.h"
#include "world/terrain/blocks.h"

namespace umberlok {
namespace {

constexpr int COUNTDOWN_FROM = 3;

// Gives null for a dead player as well as for none. The alarm handlers that then return early do
// not set their alarms again, so the dangers and the points stop.
const oPlayer1* livingPlayer() {
    const oPlayer1* player = thePlayer();
    return player && !player->dead ? player : nullptr;
}

// Reaches only the bricks that exist when the challenge is created.
void hardenBorder() {
    for (oBrick& brick : all<oBrick>()) {
        if (brick.x <= 16 || brick.x >= 288 || brick.y <= 16 || brick.y >= 208) brick.invincible = true;
    }
}

// Two puffs of dust that part along a line.
void puffApart(Point at, Point speed) {
    // The second puff gets the opposite speed: {1, 0} sends one left and one right.
    for (const int way : {-1, 1}) {
        auto& puff = spawn<oPoof>(at);
        puff.xVel = way * speed.x;
        puff.yVel = way * speed.y;
    }
}

Point holeInCeiling() {
    // One of four places: x is 32, 112, 192 or 272.
    return {32.0 + 80 * rand(0, 3), 0};
}

}  // namespace

DEFINE_KIND(Challenge, Instance).depth(Depth::OVERLAY);
DEFINE_KIND(oSunRoom, Challenge);
DEFINE_KIND(oMoonRoom, Challenge);
DEFINE_KIND(oStarsRoom, Challenge);

void Challenge::create() {
    global.plife = 8;
    hardenBorder();
    alarm[COUNTDOWN] = 30;
    alarm[MUSIC] = FRAMES_TO_START;
}

void Challenge::onAlarm(int which) {
    if (which == MUSIC) startMusic();
    if (which != COUNTDOWN) return;
    // The line shows 3 for 30 frames, 2 for 30 and 1 for 10. endCountdown thus comes at frame 70,
    // ahead of the alarms set to FRAMES_TO_START.
    if (++drawStatus == COUNTDOWN_FROM) {
        endCountdown();
    } else {
        alarm[COUNTDOWN] = drawStatus == 1 ? 30 : 10;
    }
}

void Challenge::drawDisplay(Counter left, Counter right, std::string_view countdownLine) const {
    for (double iconX = view().x + 8; const Counter& counter : {left, right}) {
        drawPicture(counter.icon, 0, iconX, view().y + 8);
        // The moon room's timer is -1 once it is over, and is shown as 0.
        drawText(std::to_string(std::max(counter.number, 0)), TextSize::Large, WHITE, iconX + CELL, view().y + 8);
        iconX += 56;
    }
    if (drawStatus >= COUNTDOWN_FROM) return;
    const std::string line = std::string(countdownLine) + std::to_string(COUNTDOWN_FROM - drawStatus) + "...";
    drawTextHCentered(line, TextSize::Small, YELLOW, -global.room_offset, 216);
}

void oSunRoom::create() {
    Challenge::create();
    alarm[DROP] = FRAMES_TO_START + rand(100, 200);
    alarm[POINT] = FRAMES_TO_START;
}

void oSunRoom::onAlarm(int which) {
    Challenge::onAlarm(which);
    const oPlayer1* player = livingPlayer();
    if (!player) return;
    if (which == DROP) dropDanger(player->x);
    if (which == POINT) {
        points = std::min(points + 1, BEST_SCORE);
        alarm[POINT] = FRAMES_PER_SECOND;
    }
}

void oSunRoom::dropDanger(double playerX) {
    const Point overhead{std::clamp(playerX, 40.0, 280.0), 32};
    if (solidAt(overhead.x, overhead.y)) {
        // There is rock overhead, so it tries again on the next frame, when the player may have
        // moved.
        alarm[DROP] = 1;
        return;
    }
    // A point is a second survived, so bombs fall up to 49, vampires come from 50 and the ghost
    // from 80. There is one ghost at a time, and it enters on the side away from the player.
    if (points >= 80) {
        if (!exists<oGhost>()) spawn<oGhost>(playerX > room().width / 2.0 ? -32 : 320, 104);
    } else if (points >= 50) {
        spawn<oVampire>(152, 32).status = oVampire::FLY;
        puffApart({160, 40}, {1, 0});
    } else {
        spawn<oBomb>(overhead).light();
        puffApart(overhead, {1, 0});
    }
    alarm[DROP] = rand(100, 200);
}

// The player does not outlive the damsel.
void oSunRoom::step() {
    const oGame* game = theGame();
    // Outside play a missing damsel means nothing. During it, one that is gone counts the same as
    // one that is dead.
    if (!game || game->drawStatus != oGame::PLAYING) return;
    if (const auto* damsel = first<oDamsel>(); !damsel || damsel->hp < 1) global.plife = 0;
}

void oSunRoom::draw() {
    drawDisplay({sHeart, global.plife}, {sDamselIcon, points}, tr("DAMSEL CHALLENGE BEGINS IN "));
}

void oMoonRoom::create() {
    Challenge::create();
    global.arrows = 100;
    alarm[START_CLOCK] = FRAMES_TO_START;
}

void oMoonRoom::onAlarm(int which) {
    Challenge::onAlarm(which);
    // The alarm comes from create and again from every ball through the hoop. Without the test of
    // the timer, a later basket would cut the current second short, or set the clock going again
    // after the end.
    if (which == START_CLOCK && timer == SECONDS) alarm[TICK] = 1;
    if (which == TICK) tick();
    if (which == SHOW_RESULT) {
        if (oGame* game = theGame()) game->drawStatus = oGame::SCORE;
        stopAllMusic();
    }
}

void oMoonRoom::endCountdown() {
    // One bat to a lane. oBatTarget::create compares these x values to choose its speed and worth,
    // so the two must agree.
    for (const Point at : {Point{160, -16}, Point{208, -64}, Point{256, -128}}) spawn<oBatTarget>(at);
}

void oMoonRoom::tick() {
    if (--timer > 0) {
        alarm[TICK] = FRAMES_PER_SECOND;
    } else {
        callTime();
    }
}

void oMoonRoom::callTime() {
    // Has to be set before the merge, which reads it from there. The cap keeps it within its two
    // digits.
    global.mini2 = std::min(baskets, BEST_SCORE);
    scrUpdateHighscores(RunEnd::Challenge);
    stopClock();
    if (oGame* game = theGame()) game->drawStatus = oGame::HEADING;
    for (oBatTarget& bat : all<oBatTarget>()) {
        puffApart({bat.x + 8, bat.y}, {0, 1});
        // Destroyed directly rather than shot, so they give no points and send no replacements.
        bat.destroy();
    }
    for (oEntrance& entrance : all<oEntrance>()) {
        spawn<oXScores>(entrance.x, entrance.y);
        entrance.destroy();
    }
}

// Ends the clock without touching the records. A timer of -1 also keeps START_CLOCK from starting
// it again, and the result is shown 30 frames later.
void oMoonRoom::stopClock() {
    timer = -1;
    alarm[TICK] = ALARM_IDLE;
    alarm[SHOW_RESULT] = 30;
}

void oMoonRoom::draw() {
    drawDisplay({sHoopsIcon, baskets}, {sTimerIcon, timer}, tr("ARCHERY CHALLENGE BEGINS IN "));
}

void oStarsRoom::create() {
    Challenge::create();
    alarm[SHOPKEEPER] = FRAMES_TO_START;
    alarm[SPIDER] = FRAMES_TO_START + 10;
}

void oStarsRoom::onAlarm(int which) {
    Challenge::onAlarm(which);
    if (!livingPlayer()) return;
    if (which == SHOPKEEPER) {
        spawn<oShopkeeper2>(holeInCeiling());
        // The wait shrinks by 25 frames for every ten kills: 200 at first, 150 at 25 kills, and
        // 100 from 40 on.
        alarm[SHOPKEEPER] = 200 - 25 * std::min(kills / 10, 4);
    }
    if (which == SPIDER) {
        // The chance grows with the kills: none at 1, about half at 51 and certain above 100. It
        // is drawn again every 20 frames.
        if (rand(1, 100) < kills) spawn<oSpider>(holeInCeiling());
        alarm[SPIDER] = 20;
    }
}

void oStarsRoom::draw() {
    drawDisplay({sHeart, global.plife}, {sShopkeeperIcon, kills}, tr("SHOTGUN CHALLENGE BEGINS IN "));
}

}  // namespace umberlok
