/*
 * Turns the tallies in global into icons, one for each call. Both functions hand an ordered list
 * of counter and picture pairs to takeFirst, which lowers the first counter that has something
 * left and returns its picture. The counters are used up on the way, so whoever needs their values
 * must read them before the counting starts.
 */
#include "frontend/scenes/tally.h"

#include <initializer_list>

#include "core/common.h"
#include "pictures/creatures.h"
#include "pictures/items.h"
#include "pictures/player.h"
#include "pictures/scenes.h"

namespace umberlok {
namespace {

// The member pointer names a counter without tying it to an object; takeFirst applies it to
// global.
struct Tally {
    int Tallies::*count;
    Picture icon;
};

// The order of the list is the order in which icons appear. With 2 gold and 1 ruby, three calls
// give two chunks and a ruby, and the fourth gives an empty Picture, which callers test as false
// to learn that the list is done.
Picture takeFirst(std::initializer_list<Tally> tallies) {
    for (const Tally& tally : tallies) {
        if (countDown(global.*tally.count)) return tally.icon;
    }
    return {};
}

}  // namespace

Picture takeLootIcon() {
    // The list is built anew on each call, so the choice by isDamsel follows the current value.
    return takeFirst({
        {&Tallies::gold, sGoldChunk},
        {&Tallies::emeralds, sEmerald},
        {&Tallies::sapphires, sSapphire},
        {&Tallies::rubies, sRuby},
        {&Tallies::nuggets, sGoldNugget},
        {&Tallies::goldbar, sGoldBarDraw},
        {&Tallies::goldbars, sGoldBarsDraw},
        {&Tallies::bigemeralds, sEmeraldBig},
        {&Tallies::bigsapphires, sSapphireBig},
        {&Tallies::bigrubies, sRubyBig},
        {&Tallies::diamonds, sDiamond},
        {&Tallies::xdamsels, global.isDamsel ? sStandLeft : sDamselLeft},
        {&Tallies::scarabs, sScarabDisp},
        {&Tallies::idols, sGoldIdolIco},
        {&Tallies::skulls, sCrystalSkullIco},
    });
}

Picture takeKillIcon() {
    return takeFirst({
        {&Tallies::bats, sBatLeft},
        {&Tallies::snakes, sSnakeLeft},
        {&Tallies::spiders, sSpider},
        {&Tallies::deadfish, sDeadFishLeftIco},
        {&Tallies::piranhas, sPiranhaLeftIco},
        {&Tallies::skeletons, sSkeletonLeft},
        {&Tallies::zombies, sZombieLeft},
        {&Tallies::vampires, sVampireLeft},
        {&Tallies::frogs, sFrogLeft},
        {&Tallies::firefrogs, sFireFrogLeft},
        {&Tallies::monkeys, sMonkeyLeft},
        {&Tallies::mantraps, sManTrapLeft},
        {&Tallies::yetis, sYetiLeft},
        {&Tallies::ufos, sUFO},
        {&Tallies::aliens, sAlien},
        {&Tallies::alienbosses, sAlienBossDisp},
        {&Tallies::cavemen, sCavemanLeft},
        {&Tallies::hawkmen, sHawkLeft},
        {&Tallies::giantspiders, sGiantSpiderDisp},
        {&Tallies::megamouths, sMegaMouth},
        {&Tallies::yetikings, sYetiKingDisp},
        {&Tallies::tomblords, sTombLordDisp},
        {&Tallies::damselsKilled, global.isDamsel ? sStandLeftIco : sDamselLeftIco},
        {&Tallies::shopkeepers, sShopLeftIco},
    });
}

}  // namespace umberlok
