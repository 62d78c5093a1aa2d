/*
 * Taking an idol sets off one response, chosen by the area's level type. The cave wakes the giant
 * head and the lush area crumbles the floor, with a ghost as well in a cemetery. The temple lowers
 * its ceiling if the level has ceiling traps and opens a pit otherwise. Other level types do
 * nothing.
 */
#include "world/traps/idol_trap.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/cave/ghost.h"
#include "world/traps/boulder.h"
#include "world/traps/crushers.h"
#include "world/traps/footing.h"

namespace umberlok {
namespace {

constexpr double CRUMBLING_RANGE = 90;

void wakeGiantHead(const oPlayer1& thief) {
    constexpr int WARNING = 100;
    // The head's alarm and the shaking both get 100, so the rumble fills the wait for the boulder.
    if (auto* head = nearest<oGiantTikiHead>(thief.x, thief.y - 64)) head->alarm[oGiantTikiHead::OPENS] = WARNING;
    scrShake(WARNING);
}

void crumbleFloor(const oPlayer1& thief) {
    for (oTrapBlock& block : all<oTrapBlock>()) {
        // This only marks the blocks; each one falls when its own deathTimer has run out.
        if (distanceBetween(block, thief) < CRUMBLING_RANGE) block.dying = true;
    }
}

void lowerCeiling(const oPlayer1& thief) {
    for (oCeilingTrap& trap : all<oCeilingTrap>()) trap.release();
    scrShake(20);
    // Doors are sought 64 pixels to either side and above. If both searches find the same one, the
    // second release repeats the same values.
    for (const int aside : {-64, 64}) {
        if (auto* door = nearest<oDoor>(thief.x + aside, thief.y - 64)) door->release();
    }
}

void openPit(const oPlayer1& thief) {
    for (oTrapBlock& block : all<oTrapBlock>()) {
        // These blocks go at once without being marked as dying, so their own thump and shake stay
        // out and are made here.
        if (distanceBetween(block, thief) < CRUMBLING_RANGE) block.destroy();
        playSound(sndThump);
        scrShake(10);
    }
}

}  // namespace

void springIdolTrap(const oPlayer1& thief) {
    if (global.levelType == LEVEL_CAVE) {
        wakeGiantHead(thief);
    } else if (global.levelType == LEVEL_LUSH) {
        if (global.cemetary) summonGhost();
        crumbleFloor(thief);
    } else if (global.levelType == LEVEL_TEMPLE && exists<oCeilingTrap>()) {
        lowerCeiling(thief);
    } else if (global.levelType == LEVEL_TEMPLE) {
        openPit(thief);
    }
}

}  // namespace umberlok
