/*
 * Draws the closing texts over the current view, as a run's final score or a challenge's verdict.
 * The controller's stage decides how many lines appear, and the kind of room decides which ending
 * they tell of. Nothing here changes the game: the count-up is only worked out here, and the
 * controller stores it.
 */
#include "core/game_over.h"

#include "core/common.h"
#include "core/game.h"
#include "core/player/player.h"
#include "frontend/control_labels.h"
#include "frontend/scenes/challenges.h"
#include "frontend/text.h"

namespace umberlok {
namespace {

constexpr int HEADING_Y = 48;
constexpr int CAPTION_Y = 80;
constexpr int SCORE_Y = 88;
constexpr int PROMPT_Y = 120;

void drawLine(std::string_view text, TextSize size, Colour colour, int y) {
    // The heights are measured from the top of the view, so its corner is added to get room
    // coordinates.
    drawTextHCentered(text, size, colour, view().x, view().y + y);
}

std::string whatComesNext() {
    // A custom level leads back to the editor if a test level is named, and otherwise to the
    // choice of another level.
    if (!global.customLevel) return tr(" FOR HIGH SCORES.");
    return global.testLevel.empty() ? tr(" TO LOAD ANOTHER LEVEL.") : tr(" TO EDIT LEVEL.");
}

void drawVerdict(const oGame& game, std::string_view heading, std::string_view caption) {
    drawLine(heading, TextSize::Large, YELLOW, HEADING_Y);
    if (game.drawStatus >= oGame::CAPTION) drawLine(caption, TextSize::Small, YELLOW, CAPTION_Y);
}

void drawEndOfRun(const oGame& game) {
    drawVerdict(game, tr("GAME OVER"), tr("FINAL SCORE:"));
    if (game.drawStatus < oGame::SCORE) return;
    drawLine("$" + std::to_string(game.moneyCount), TextSize::Large, WHITE, SCORE_Y);
    drawLine(tr("PRESS ") + controlLabel(global.keyAttackVal, global.joyAttackVal) + whatComesNext(), TextSize::Small,
             YELLOW, PROMPT_Y);
}

void drawEndOfChallenge(const oGame& game, bool newRecord) {
    drawVerdict(game, tr("FINISHED!"), newRecord ? tr("YOU SET A NEW RECORD!") : tr("BETTER LUCK NEXT TIME..."));
}

}  // namespace

int countedToward(int shown, int total) {
    // From 0 to 2350 the score shows 1000, 2000, 2100, 2200, 2300 and 2350. The gap must exceed
    // the stride, so no step overshoots; a total at or below what is shown is returned at once.
    for (const int stride : {1000, 100}) {
        if (total - shown > stride) return shown + stride;
    }
    return total;
}

void drawGameOver(const oGame& game) {
    const oPlayer1* player = thePlayer();
    if (game.drawStatus == oGame::PLAYING || !player) return;

    // Archery ends by the clock; everything else ends in death.
    if (const auto* moon = first<oMoonRoom>()) {
        // A timer below zero marks the end. The return keeps a death in this room from reaching
        // the endings below.
        if (moon->timer < 0) drawEndOfChallenge(game, moon->highscore);
        return;
    }
    if (!player->dead) return;
    if (isLevel()) {
        drawEndOfRun(game);
    } else if (const auto* sun = first<oSunRoom>()) {
        drawEndOfChallenge(game, sun->highscore);
    } else if (const auto* stars = first<oStarsRoom>()) {
        drawEndOfChallenge(game, stars->highscore);
    }
}

}  // namespace umberlok
