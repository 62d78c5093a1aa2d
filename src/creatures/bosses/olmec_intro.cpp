/*
 * Plays the waking of the boss, from the first view of the arena to the start of the fight. The
 * view pans until it reaches its end, then a chain of alarms bares his picture piece by piece,
 * each setting the next, and startles and later unleashes the worshippers. LEAPS hands him back to
 * his ordinary states; the slam that follows sets FIGHT_BEGINS, which frees the player. The debris
 * bounces about on its own.
 */
#include "creatures/bosses/olmec_intro.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/bosses/olmec.h"
#include "creatures/cave/caveman.h"
#include "creatures/temple/hawkman.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/terrain/blocks.h"

namespace umberlok {
namespace {

constexpr double ARENA_TOP = 400;
constexpr double END_OF_PAN = 176;
constexpr int BEAT = 50;

void startleWorshippers() {
    // The priests are swapped for real hawkmen, flung up and to the left, stunned and with a
    // single life. The cavemen only freeze in their pose until unleashWorshippers replaces them.
    for (oHawkmanWorship& priest : all<oHawkmanWorship>()) {
        auto& hawkman = spawn<oHawkman>(priest.x, priest.y);
        hawkman.status = oHawkman::STUNNED;
        hawkman.counter = 300;
        hawkman.hp = 1;
        hawkman.xVel = -3;
        hawkman.yVel = -5;
        priest.destroy();
    }
    for (oCavemanWorship& worshipper : all<oCavemanWorship>()) worshipper.play(worshipper.picture, 0);
}

void unleashWorshippers() {
    for (oCavemanWorship& worshipper : all<oCavemanWorship>()) {
        spawn<oCaveman>(worshipper.x, worshipper.y).status = oCaveman::ATTACK;
        worshipper.destroy();
    }
}

}  // namespace

DEFINE_KIND(oCavemanWorship, oDrawnSprite).picture(sCavemanWorship).depth(Depth::CREATURE);
DEFINE_KIND(oHawkmanWorship, oDrawnSprite).picture(sHawkmanWorship).depth(Depth::CREATURE);
DEFINE_KIND(oOlmecDebris, Body).picture(sOlmecDebris).depth(Depth::FRONT);

void oOlmec::takeView() {
    view().follows = &kind();
    view().borderX = view().borderY = 0;
    view().y = ARENA_TOP;
}

void oOlmec::panView() {
    if (view().x < END_OF_PAN - global.room_offset) {
        view().x += 2;
        return;
    }
    // START2 does nothing in act, so the pan is not run again and cannot keep putting the alarm
    // off. The first crust falls after 100 steps, the leap comes 150 later.
    status = START2;
    alarm[BARES_RIGHT] = 2 * BEAT;
}

void oOlmec::onAlarm(int which) {
    switch (which) {
        case BARES_RIGHT:
            shedCrust(sOlmecStart2, {32, 0, 64, 32}, 6, 1);
            startleWorshippers();
            alarm[BARES_LEFT] = BEAT;
            break;
        case BARES_LEFT:
            shedCrust(sOlmecStart3, {0, 0, 32, 32}, 6, -1);
            alarm[BARES_JAW] = BEAT;
            break;
        case BARES_JAW:
            // The lower half has twice the area of the earlier patches, and sheds twice the
            // pieces.
            shedCrust(sOlmec, {0, 32, 64, 64}, 12, 0);
            alarm[LEAPS] = BEAT;
            break;
        case LEAPS:
            // The player is still inactive, so this hop turns into a slam at its top wherever he
            // stands.
            status = BOUNCE;
            playSound(sndBigJump);
            playSound(sndAlert);
            alarm[WORSHIPPERS_CHARGE] = 20;
            break;
        case WORSHIPPERS_CHARGE: unleashWorshippers(); break;
        default: beginFight();
    }
}

// The pieces come off a patch of its picture and fly to one side, or with no direction to both.
void oOlmec::shedCrust(Picture bared, Rect patch, int pieces, int direction) {
    picture = bared;
    for (int i = 0; i < pieces; ++i) {
        auto& piece = spawn<oOlmecDebris>({x + rand(patch.left, patch.right), y + rand(patch.top, patch.bottom)});
        // A direction of -1 and a roll of 3 give -3, to the left. It is set after the spawn
        // because create has already chosen a speed.
        piece.xVel = direction == 0 ? randSpread(1, 4) : direction * rand(1, 4);
        piece.yVel = -rand(1, 3);
    }
    playSound(sndThump);
}

void oOlmec::beginFight() {
    view().follows = &kindOf<oPlayer1>();
    view().borderX = global.display_w / 2.0;
    view().borderY = 64;
    view().x = 0;
    if (oPlayer1* player = thePlayer()) player->active = true;
    // The slam left him resting for 60 steps and this alarm comes after 50, so he is still at rest
    // and the longer wait of 100 replaces what was left.
    status = IDLE;
    counter = 100;
    playMusic(musBoss);
}

void oOlmecDebris::create() {
    // A speed of its own first, though whoever throws it sets another; then a look, the plain one last.
    const double drift = random(4);
    xVel = drift - random(4);
    yVel = -1 - random(2);
    play(std::array{sOlmecDebris2, sOlmecDebris3, sOlmecDebris}[rand(0, 2)], 0.3);
}

void oOlmecDebris::step() {
    x += xVel;
    y += yVel;
    if (yVel < 6) yVel += 0.6;
    if (!findAt<oTemple>(x, y + 4)) return;
    // A piece that lands at 5 goes back up at -2. At 1 or less it ends in smoke, and that includes
    // one still rising with the temple within four pixels below it.
    if (yVel <= 1) {
        spawn<oSmokePuff>(x, y);
        destroy();
        return;
    }
    yVel *= -0.4;
    xVel = approximatelyZero(xVel) ? 0 : xVel * 0.3;
}

}  // namespace umberlok
