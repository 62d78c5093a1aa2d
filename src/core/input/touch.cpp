/*
 * Builds the grid of touch squares that send key codes, and draws the matching pictures over the
 * screen. The squares are computed from the display size, the two corrections and the current
 * bindings, then handed to the input in one list. Drawing uses the display size alone and picks
 * its pictures by the visibility setting and by whether the game is running.
 */
#include "core/input/touch.h"

#include "core/common.h"
#include "core/game.h"
#include "core/input/buttons.h"
#include "pictures/hud.h"

namespace umberlok {
namespace {

constexpr double KEY = 32;

struct Overlay {
    Picture arrows;
    Picture actions;
    Picture sideInPlay;
    Picture sideAtRest;
};

const Overlay SEE_THROUGH{TouchArrowsSemiTr, TouchButtons1SemiTr, TouchButtons2SemiTr0, TouchButtons2SemiTr1};
const Overlay OPAQUE{TouchArrowsOp, TouchButtons1Op, TouchButtons2Op0, TouchButtons2Op1};

}  // namespace

void enableTouchInput() {
    const double left = global.touchCorrectionH;
    const double right = global.display_w - global.touchCorrectionH;
    const double bottom = global.display_h;
    const double inset = global.touchCorrectionV;  // each row follows it by a share of its own

    std::vector<TouchKey> keys;
    // Several codes at one position become several keys there, so one touch can send them
    // together.
    const auto add = [&](double x, double y, std::initializer_list<int> codes) {
        for (const int code : codes) keys.push_back({x, y, KEY, code});
    };

    // With a display 240 high and an inset of 12, the rows lie at 140, 164 and 196.
    const double upperRow = bottom - 3 * KEY - inset / 3;
    const double middleRow = bottom - 2 * KEY - inset;
    const double lowerRow = bottom - KEY - inset;
    // The outer squares of these two rows send a side and a vertical key at once, which gives
    // diagonals.
    for (const auto& [y, upOrDown] : {std::pair{upperRow, global.keyUpVal}, {lowerRow, global.keyDownVal}}) {
        add(left, y, {global.keyLeftVal, upOrDown});
        add(left + KEY, y, {upOrDown});
        add(left + 2 * KEY, y, {global.keyRightVal, upOrDown});
    }
    add(left, middleRow, {global.keyLeftVal});
    add(left + 2 * KEY, middleRow, {global.keyRightVal});

    // Keys are 32 wide, so the columns start 80 and 32 from the right limit, with 16 free between
    // them.
    const double innerColumn = right - 2.5 * KEY;
    const double outerColumn = right - KEY;
    const double actionRow = bottom - 2.5 * KEY - inset / 2;
    add(innerColumn, actionRow, {global.keyItemVal});
    add(outerColumn, actionRow, {global.keyRunVal});
    add(innerColumn, lowerRow, {global.keyAttackVal});
    add(outerColumn, lowerRow, {TOUCH_JUMP_KEY});

    add(outerColumn, inset, {Key::Escape, global.keyStartVal});
    // The inset's share shrinks down the column: an inset of 12 puts the four squares at 12, 38,
    // 68 and 99.
    add(outerColumn, KEY + inset / 2, {global.keyPayVal});
    add(outerColumn, 2 * KEY + inset / 3, {global.keyRopeVal});
    add(outerColumn, 3 * KEY + inset / 4, {global.keyBombVal});
    input().setTouchKeys(std::move(keys));
}

// The pictures stay at the edges, whatever the insets.
void drawTouchControls() {
    if (global.touchControlsVisibility == 0) return;
    const Overlay& overlay = global.touchControlsVisibility == 1 ? SEE_THROUGH : OPAQUE;
    const oGame* game = theGame();
    drawPicture(overlay.arrows, 0, 0, global.display_h - 3 * KEY);
    drawPicture(overlay.actions, 0, global.display_w - 2.5 * KEY, global.display_h - 2.5 * KEY);
    // Without a game controller the resting picture is used, as in a pause.
    drawPicture(game && !game->paused ? overlay.sideInPlay : overlay.sideAtRest, 0, global.display_w - KEY, 0);
}

void offerTouchControls() {
    // The keys are rebuilt on each call, so changed bindings or corrections take effect at the
    // next one.
    if (global.mobileBuild) enableTouchInput();
    drawTouchControls();
}

}  // namespace umberlok
