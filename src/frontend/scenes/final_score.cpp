/*
 * Reveals the final score line by line, then an epitaph. After a pause comes the cue: oEnd3 drops
 * a double into the desert, which starts the score after its jump, while oEndCustom starts it at
 * once. Alarms move drawStatus from stage to stage, except that MONEY waits for the count and
 * SAVES for a press. The drawing compares against the stage reached, so earlier lines stay up.
 */
#include "frontend/scenes/final_score.h"

#include "core/common.h"
#include "core/game_over.h"
#include "core/input/touch.h"
#include "frontend/scenes/doubles.h"
#include "frontend/text.h"
#include "pictures/player.h"
#include "pictures/scenes.h"
#include "world/effects/popups.h"

namespace umberlok {
namespace {

constexpr int WINNING_BONUS = 50000;
constexpr int LONG_PAUSE = 50;
constexpr int SHORT_PAUSE = 10;

void writeCentred(std::string_view text, TextSize size, Colour colour, double y) {
    drawTextHCentered(text, size, colour, -global.room_offset, y);
}

// Around the middle row, with a little space between them.
void writeRow(std::string_view label, std::string_view value, int row) {
    // Row 1 lies at 104. With a font 8 pixels high, rows 0 and 2 come to 94 and 114.
    const int y = 104 + (row - 1) * (global.fontSmallHeight + 2);
    // Dividing by 2.0 keeps the half for ceil to round up: a width of 427 gives 214.
    const double centre = std::ceil(global.display_w / 2.0) - global.room_offset;
    drawText(label, TextSize::Small, YELLOW, centre - 96, y);
    drawText(value, TextSize::Small, WHITE, centre + 64, y);
}

}  // namespace

DEFINE_KIND(FinalScore, Cutscene);
DEFINE_KIND(oEnd3, FinalScore);
DEFINE_KIND(oEndCustom, FinalScore);
DEFINE_KIND(oMenu, Instance).picture(sMenu).depth(Depth::FOREMOST).visible(false);
DEFINE_KIND(oWalDamsel, Instance).picture(sWalDamsel).depth(Depth::CREATURE);

void FinalScore::create() {
    alarm[CUE] = LONG_PAUSE;
}

void FinalScore::onAlarm(int which) {
    if (which == CUE) cue();
    if (which == NEXT_STAGE) nextStage();
}

void FinalScore::startScore() {
    nextStage();
    playTrackOnce(musVictory);
}

void FinalScore::nextStage() {
    drawStatus = static_cast<Stage>(drawStatus + 1);
    if (drawStatus == BONUS) {
        playSound(sndThump);
        global.money += WINNING_BONUS;
        // Raised along with global.money, so the bonus shows at once instead of being counted up.
        moneyCount += WINNING_BONUS;
    }
    if (drawStatus == MONEY || drawStatus == SAVES) return;  // these wait for the count, and for the player
    alarm[NEXT_STAGE] = drawStatus < TIME ? LONG_PAUSE : SHORT_PAUSE;
}

void FinalScore::step() {
    if (drawStatus == MONEY) countMoney();
    if (skipPressed()) {
        // Before SAVES a press changes nothing. The press that starts the fade cannot also move
        // on, as EPITAPH comes only when the fade is complete.
        if (drawStatus == SAVES) fadeOut = true;
        if (drawStatus == EPITAPH) moveOn();
    }
    if (fadeOut && fade.darken()) drawStatus = EPITAPH;
}

void FinalScore::countMoney() {
    // The test for an idle alarm lets the pause be set once. Otherwise it would start over in each
    // frame after the count is done.
    if (moneyCount == global.money && alarm[NEXT_STAGE] == ALARM_IDLE) alarm[NEXT_STAGE] = LONG_PAUSE;
    moneyCount = countedToward(moneyCount, global.money);
}

void FinalScore::showFinalScore() const {
    if (drawStatus >= CHEER) writeCentred(tr("YOU MADE IT!"), TextSize::Large, YELLOW, 32);
    if (drawStatus >= HEADING) writeCentred(tr("FINAL SCORE:"), TextSize::Small, YELLOW, 56);
    if (drawStatus >= MONEY) writeCentred("$" + std::to_string(moneyCount), TextSize::Large, WHITE, 72);
    if (drawStatus >= TIME) writeRow(tr("TIME:  "), formatClock(global.time / 1000), 0);
    if (drawStatus >= KILLS) writeRow(tr("KILLS:  "), std::to_string(global.kills), 1);
    if (drawStatus >= SAVES) writeRow(tr("SAVES:  "), std::to_string(global.damsels), 2);
    // Covers the score but not the epitaph, which is drawn after it and so stands on black.
    fade.draw();
    if (drawStatus == EPITAPH) writeCentred(tr("YOU SHALL BE REMEMBERED AS A HERO."), TextSize::Small, WHITE, 116);
}

void FinalScore::drawScreen() {
    offerTouchControls();
}

void oEnd3::cue() {
    spawn<oPDummy2>(144, -32);
    playSound(sndPFall);
}

void oEnd3::moveOn() {
    leaveFor(rCredits2);
}

void oEndCustom::cue() {
    showScorePanel();
    startScore();
}

void oEndCustom::moveOn() {
    scrClearGlobals();
    // Set after scrClearGlobals, so that the clearing cannot undo this or keepScore.
    global.customLevel = false;
    global.keepScore = true;
    leaveFor(rHighscores);
}

void showScorePanel() {
    for (oMenu& panel : all<oMenu>()) panel.visible = true;
}

void oWalDamsel::step() {
    if (!reachedFrame(11)) return;
    spawn<oHeart>(x, y + 16);
    // During the fade the hearts go on, but without their sound.
    if (const auto* score = first<FinalScore>(); !score || !score->fadeOut) playSound(sndKiss);
}

}  // namespace umberlok
