/*
 * Shows the results of a finished level and starts the next one. Two alarms drive it: NEXT_STAGE
 * leads from waiting through the time to the counting, and NEXT_ICON then takes icons from the
 * tallies until loot and kills are used up. After that, step runs the money up. Attack or start
 * hurries all this, and leaves the room once the count is complete and a tunnel man, if there is
 * one, has finished talking. The stage in drawLoot also decides which results are drawn.
 */
#include "frontend/scenes/transition.h"

#include "core/common.h"
#include "core/input/buttons.h"
#include "core/input/touch.h"
#include "core/player/gear.h"
#include "core/session.h"
#include "frontend/scenes/doubles.h"
#include "frontend/scenes/tally.h"
#include "frontend/scenes/tunnel_man.h"
#include "frontend/text.h"

namespace umberlok {
namespace {

constexpr int ROOM_WIDTH = 320;
constexpr int LABEL_X = 32;
constexpr int VALUE_X = 96;
constexpr int HEADING_Y = 46;
constexpr int TIME_Y = 64;
constexpr int LOOT_Y = 80;
constexpr int KILLS_Y = 96;
constexpr int MONEY_Y = 112;

// Icons overlap along a line. A full line is written over a little lower, and after three it starts from the top again.
struct IconRow {
    Point start;
    int spacing;
    int length;

    // Loot icon 43 ends the first line at x 272; icon 44 starts again at x 100, 2 pixels lower,
    // and icon 132 is back at the first height.
    void put(Picture icon, int number) const {
        spawn<oSprite>(start.x + spacing * (number % length), start.y + 2 * (number / length % 3)).picture = icon;
    }
};

constexpr IconRow LOOT_ROW{{100, 83}, 4, 44};
constexpr IconRow KILL_ROW{{96, 91}, 8, 18};

// By now currLevel is the level about to start, so 1 or less means that the tutorial was just
// finished, and heading subtracts 1 to name the level.
bool followsTutorial() {
    return global.currLevel <= 1;
}

std::string heading() {
    if (global.customLevel) return global.customLevelName + tr(" COMPLETED!");
    if (followsTutorial()) return tr("TUTORIAL CAVE COMPLETED!");
    return tr("LEVEL ") + std::to_string(global.currLevel - 1) + tr(" COMPLETED!");
}

void write(std::string_view text, double x, double y, Colour colour = WHITE) {
    drawText(text, TextSize::Small, colour, x, y);
}

double centredInRoom(std::string_view text) {
    return centredIn(ROOM_WIDTH, text, TextSize::Small);
}

}  // namespace

DEFINE_KIND(oTransition, Cutscene);
DEFINE_KIND(oSprite, Instance).depth(Depth::FOREMOST);

void oTransition::create() {
    global.message.clear();
    global.message2.clear();
    if (global.hasCape) spawn<oCape>();
    if (followsTutorial()) {
        scrClearGlobals();
        global.firstTime = false;
    }
    // Haste is spared a dark level. Only the seconds count, so 1:15 is as good as 0:15.
    global.noDarkLevel = global.xtime / 1000 % 60 <= 20;

    for (const oPDummy& walker : all<oPDummy>()) walker.fastenBallIfPunished();
    // Reads xdamsels before the count begins, since takeLootIcon runs it down to 0.
    if (global.xdamsels > 0) spawn<oDamselKiss>(184, 184);
    oTunnelMan::comeIfDigging();
    stopAllMusic();
    alarm[NEXT_ICON] = 10;
    alarm[NEXT_STAGE] = 30;
}

void oTransition::onAlarm(int which) {
    if (which == NEXT_ICON) {
        countOne();
        // Ticks from frame 10 on, though countOne does nothing before COUNTING_LOOT, which comes
        // about 60 frames in if nobody hurries. Hurrying shortens the next delay, not the one
        // already running.
        if (drawLoot != COUNTED) alarm[NEXT_ICON] = hurryup ? 1 : 3;
    } else if (drawLoot == WAITING) {
        drawLoot = TIME_SHOWN;
        alarm[NEXT_STAGE] = hurryup ? 1 : 30;
    } else {
        drawLoot = COUNTING_LOOT;
    }
}

void oTransition::countOne() {
    if (drawLoot == COUNTING_LOOT) {
        if (const Picture icon = takeLootIcon()) {
            LOOT_ROW.put(icon, lootIcons++);
        } else {
            drawLoot = COUNTING_KILLS;
        }
    }
    // A separate test rather than an else, so that the call which finds no more loot goes straight
    // on to the kills. With both empty, one call reaches COUNTED.
    if (drawLoot == COUNTING_KILLS) {
        if (const Picture icon = takeKillIcon()) {
            KILL_ROW.put(icon, killIcons++);
        } else {
            drawLoot = COUNTED;
        }
    }
}

void oTransition::step() {
    if (checkAttackPressed() || checkStartPressed()) {
        // Tested before hurryup is set and before the money moves, so a press that cuts the count
        // short does not leave the room as well.
        if (isFinished()) startNextLevel();
        hurryup = true;
    }
    if (auto* digger = first<oTunnelMan>()) digger->takeTaps();
    if (drawLoot == COUNTED) countMoney();
}

void oTransition::countMoney() {
    // Grows by 100 a frame and stops exactly on xmoney, as isFinished compares for equality: 1250
    // takes 13 frames.
    moneyCount = hurryup ? global.xmoney : std::min(moneyCount + 100, global.xmoney);
}

bool oTransition::isFinished() const {
    const auto* digger = first<oTunnelMan>();
    return drawLoot == COUNTED && moneyCount == global.xmoney && (!digger || digger->talk == oTunnelMan::DONE);
}

void oTransition::startNextLevel() {
    // Here too currLevel is the coming level. The chance is drawn only if a lake is possible at
    // all.
    const bool mayBeLake =
        !global.customLevel && global.currLevel >= 5 && global.currLevel <= 8 && !global.genBlackMarket;
    global.lake = mayBeLake && oneIn(global.probLake);
    global.gameStart = true;
    leaveFor(global.customLevel ? rLoadLevel : roomOfCurrentLevel());
}

void oTransition::draw() {
    if (const auto* digger = first<oTunnelMan>()) {
        digger->drawSpeech();
    } else if (const auto* damsel = first<oDamselKiss>(); damsel && damsel->kissed) {
        drawSubtitles("", tr("MY HERO!"));
    }

    write(heading(), LABEL_X, HEADING_Y, YELLOW);
    write(tr("TIME  = "), LABEL_X, TIME_Y);
    write(tr("LOOT  = "), LABEL_X, LOOT_Y);
    write(tr("KILLS = "), LABEL_X, KILLS_Y);
    write(tr("MONEY = "), LABEL_X, MONEY_Y);
    drawResults();
}

void oTransition::drawScreen() {
    offerTouchControls();
}

// The comparisons rely on the order of Stage. NONE waits until its count is over, because a count
// of 0 icons before that may just mean that none has been taken yet.
void oTransition::drawResults() const {
    if (drawLoot < TIME_SHOWN) return;
    write(formatClock(global.xtime / 1000) + " / " + formatClock(global.time / 1000), VALUE_X, TIME_Y);
    if (drawLoot < COUNTING_KILLS) return;
    if (lootIcons == 0) write(tr("NONE"), VALUE_X, LOOT_Y);
    if (drawLoot < COUNTED) return;
    if (killIcons == 0) write(tr("NONE"), VALUE_X, KILLS_Y);
    write("$" + std::to_string(moneyCount) + " / $" + std::to_string(global.money), VALUE_X, MONEY_Y);
}

// On a dark band, since the floor behind them is as bright as they are in places.
void drawSubtitles(std::string_view upper, std::string_view lower, std::string_view prompt) {
    constexpr int LOWER_Y = 216;
    const int line = global.fontSmallHeight + 2;
    // The band covers three lines. With a font height of 8, a line is 10 and the band runs from
    // 202 to 239.
    drawRectangle(view().x, LOWER_Y - line - 4, view().right(), LOWER_Y + 2 * line + 3, BLACK, 0.75);
    write(upper, centredInRoom(upper), LOWER_Y - line);
    write(lower, centredInRoom(lower), LOWER_Y);
    // Placed by the width of the line above it, so the prompt keeps its start while the number at
    // its end gains or loses digits.
    write(prompt, centredInRoom(lower), LOWER_Y + line, YELLOW);
}

}  // namespace umberlok
