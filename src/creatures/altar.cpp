/*
 * Makes altars crumble and punishes the player for it. An altar whose defile flag is set when it
 * is destroyed calls punishDefiler, which picks the penalty by the count in global.kaliPunish. One
 * penalty opens the statues by setting an alarm on the heads, and they release their spiders when
 * it goes off.
 */
#include "creatures/altar.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/cave/ghost.h"
#include "creatures/cave/spider.h"
#include "pictures/creatures.h"
#include "world/items/ball_and_chain.h"
#include "world/terrain/digging.h"

namespace umberlok {
namespace {

constexpr double FAVOR_LOST_BY_DEFILING = 16;
constexpr int SPIDERS_IN_A_HEAD = 6;

void openStatues() {
    for (oKaliHead& head : all<oKaliHead>()) head.alarm[oKaliHead::OPENS] = 1;
}

// Each punishment of a run is worse than the last, until she runs out of ideas.
void punishDefiler() {
    showMessage(tr("YOU DARE DEFILE MY ALTAR?"), tr("I WILL PUNISH YOU!"), 200);
    scrShake(10);
    global.favor -= FAVOR_LOST_BY_DEFILING;

    const int earlier = global.kaliPunish++;
    // The first offence opens the statues and the second brings the ball and chain. Later ones
    // bring darkness and the ghost, or the statues again if both are already there.
    if (earlier == 1) {
        if (const oPlayer1* player = thePlayer()) fastenBallAndChain(player->x, player->y);
    } else if (earlier == 0 || (global.darkLevel && global.ghostExists)) {
        openStatues();
    } else {
        global.darkLevel = true;
        summonGhost();
    }
}

}  // namespace

DEFINE_KIND(oSacAltarLeft, oSolid).picture(sSacAltarLeft);
DEFINE_KIND(oSacAltarRight, oSacAltarLeft).picture(sSacAltarRight);
DEFINE_KIND(oKaliHead, oDrawnSprite).picture(sKaliHead1).depth(Depth::DOOR);

void oSacAltarLeft::create() {
    oSolid::create();
    type = "Altar";
}

void oSacAltarLeft::step() {
    // An altar far from the view stays, even with the ground below it gone.
    if (view().contains(x, y, 20, 4) && !solidAt(x, y + CELL)) destroy();
}

void oSacAltarLeft::onDestroy() {
    crumble(*this, Rubble::Tan);
    if (!defile) return;
    punishDefiler();
    for (oSacAltarLeft& half : all<oSacAltarLeft>()) {
        // Cleared before destroy, which leads back into onDestroy and would otherwise punish a
        // second time.
        half.defile = false;
        half.destroy();
    }
}

void oKaliHead::create() {
    picture = std::array{sKaliHead1, sKaliHead2, sKaliHead3}[rand(0, 2)];
}

void oKaliHead::onAlarm(int /*which*/) {
    picture = sKaliHeadOpen;
    for (int i = 0; i < SPIDERS_IN_A_HEAD; ++i) {
        auto& spider = spawn<oSpider>(x, y);
        spider.xVel = randSpread(3);
        // Negative is upward, so the spiders burst out in a small fountain.
        spider.yVel = -rand(1, 3);
    }
    playSound(sndThump);
}

}  // namespace umberlok
