/*
 * Runs what belongs to the room as a whole: the clocks, the ghost's warning and arrival, the Udjat
 * eye's blinking, the settling of liquids and the game-over display. Nearly all of it hangs on the
 * controller's step, which polls the player and global state once a frame. Delays go through
 * alarms: a death moves the display to its heading, and two chained alarms bring on the caption
 * and then the score, which counts up frame by frame.
 */
#include "core/game.h"

#include <algorithm>

#include "core/common.h"
#include "core/game_over.h"
#include "core/input/buttons.h"
#include "core/input/touch.h"
#include "core/level.h"
#include "core/physics/settling.h"
#include "core/physics/world_step.h"
#include "core/player/player.h"
#include "creatures/cave/ghost.h"
#include "engine/runtime.h"
#include "frontend/hud.h"
#include "levelgen/level_start.h"
#include "world/doors.h"

namespace umberlok {
namespace {

constexpr int LAST_TIME = 100000000;
// Both limits are on the level's clock, at 1000 to a second as shown: the warning comes after 2:00
// and the ghost after 2:30.
constexpr int WARNING_TIME = 120000;
constexpr int GHOST_TIME = 150000;
constexpr int STAGE_FRAMES = 50;

void runClocks(const oPlayer1& player) {
    if (!global.gameStart || player.dead || !isLevel()) return;
    global.time += FRAMES_PER_SECOND;
    global.xtime += FRAMES_PER_SECOND;
}

// The first level and the tutorial, which is level 0, are spared, as is a player who has the crown
// or is already walking out.
bool isHaunted(const oPlayer1& player) {
    return isLevel() && !isRoom(rOlmec) && !isRoom(rLoadLevel) && global.currLevel > 1 && !global.hasCrown &&
           !player.isWalkingOut();
}

void hurryAlong(const oPlayer1& player) {
    if (global.xtime <= WARNING_TIME || !isHaunted(player)) return;
    // The fading music doubles as the mark that the warning has been given, so the message appears
    // once and not on every later frame.
    if (oLevel* level = first<oLevel>(); level && !level->musicFade) {
        level->musicFade = true;
        showMessage(tr("A CHILL RUNS UP YOUR SPINE..."), tr("LET'S GET OUT OF HERE!"), 200);
    }
    if (global.xtime > GHOST_TIME) summonGhost();
}

// A jump by touch starts twice as hard, since a finger on glass seldom holds on for the full height.
void setJumpStrength(oPlayer1& player) {
    if (input().keyHeld(TOUCH_JUMP_KEY) || (global.mobileBuild && input().keyHeld(global.keyJumpVal))) {
        player.initialJumpAcc = -4;
    } else if (checkJump()) {
        player.initialJumpAcc = -2;
    }
}

void blinkUdjatEye() {
    // The flag flips even for a player without the eye; only the sound depends on owning it.
    global.udjatBlink = !global.udjatBlink;
    if (global.hasUdjatEye) playSound(global.udjatBlink ? sndBlink1 : sndBlink2);
}

}  // namespace

DEFINE_KIND(oGame, Instance).order(-2).depth(Depth::OVERLAY);

oGame* theGame() {
    return first<oGame>();
}

int physicsTime() {
    const oGame* game = theGame();
    return game ? game->time : static_cast<int>(runtime().frameCount());
}

void oGame::create() {
    global.ghostExists = false;
    if (global.gameStart) scrInitLevel();
    menu.layOut();
    // The count takes in this new controller, so it is the newcomer that goes when the room
    // already has one.
    if (count<oGame>() > 1) destroy();
}

// Whatever breaks from now on is the player's doing.
void oGame::roomStart() {
    global.cleanSolids = false;
}

void oGame::roomEnd() {
    clearStickLatches();
}

void oGame::onAlarm(int which) {
    if (which == UDJAT_BLINK) {
        blinkUdjatEye();
    } else if (which == SHOW_CAPTION) {
        // The larger stage wins, so a late alarm cannot take the display back from the score to
        // the caption.
        drawStatus = std::max<int>(drawStatus, CAPTION);
        alarm[SHOW_SCORE] = STAGE_FRAMES;
    } else if (which == SHOW_SCORE) {
        drawStatus = SCORE;
    }
}

void oGame::onKey(const KeyEvent& event) {
    if (event.pressed && event.code == 'M') menu.switchMusic();
}

void oGame::step() {
    time = time < LAST_TIME ? time + 1 : 0;
    gameStepEvent();
    timeUdjatBlink();
    if (oPlayer1* player = thePlayer()) {
        runClocks(*player);
        hurryAlong(*player);
        if (player->dead) advanceGameOver();
        setJumpStrength(*player);
    }
    settleLiquids();
    updateStickLatches();
    menu.step();
}

// The eye blinks faster the nearer the black market's door is.
void oGame::timeUdjatBlink() {
    constexpr double FASTEST = 4;
    const oPlayer1* player = thePlayer();
    if (!exists<oXMarket>()) {
        global.udjatBlink = false;
    } else if (player) {
        // The distance in pixels serves as a delay in frames: 200 pixels away means 200 frames,
        // and anything nearer than 4 still means 4.
        const int frames = static_cast<int>(std::max(distanceTo<oXMarket>(*player), FASTEST));
        // A running alarm may be shortened but not put off. With 90 frames left, coming within 40
        // pixels cuts it to 40, while moving off to 120 leaves the 90 to run out. Without this,
        // setting it anew each frame would keep it from ever going off.
        if (alarm[UDJAT_BLINK] < 1 || frames < alarm[UDJAT_BLINK]) alarm[UDJAT_BLINK] = frames;
    }
}

void oGame::advanceGameOver() {
    // Only the first frame after the death gets in here, since the stage changes at once; the
    // alarm is therefore set once. The stages between heading and score are left to the alarms.
    if (drawStatus == PLAYING) {
        drawStatus = HEADING;
        alarm[SHOW_CAPTION] = STAGE_FRAMES;
    } else if (drawStatus >= SCORE) {
        moneyCount = countedToward(moneyCount, global.money);
    }
}

void oGame::draw() {
    drawGameOver(*this);
}

void oGame::drawScreen() {
    if (paused) menu.draw();
    scrDrawHUD();
    if (global.mobileBuild) offerTouchControls();
    showMessages();
}

}  // namespace umberlok
