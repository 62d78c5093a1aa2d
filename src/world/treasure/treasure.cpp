/*
 * Treasure takes its name, value, material and tally from one table, looked up by kind both when
 * it is created and when it is collected. While in view it tumbles under its own simple physics
 * and sinks if it meets lava. Gems cannot be collected until an alarm allows it. Big gems also
 * answer the ghost's touch by becoming diamonds.
 */
#include "world/treasure/treasure.h"

#include "core/common.h"
#include "core/kind_table.h"
#include "creatures/cave/ghost.h"
#include "pictures/items.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr double TOP_FALLING_SPEED = 8;
constexpr int COLLECTION_DELAY_FRAMES = 20;

enum Material { GOLD, GEM };

struct Row {
    const KindInfo* kind;
    std::string_view type;
    Material material;
    int value;
    // A pointer to a member, so that collect can raise the right counter in global without a case
    // for each kind.
    int Tallies::*tally;
};

// clang-format off
constexpr Row TREASURES[] = {
    {&kindOf<oGoldChunk>(),    "Gold Chunk",   GOLD,  100, &Tallies::gold},
    {&kindOf<oGoldNugget>(),   "Gold Nugget",  GOLD,  500, &Tallies::nuggets},
    {&kindOf<oGoldBar>(),      "Gold Bar",     GOLD,  500, &Tallies::goldbar},
    {&kindOf<oGoldBars>(),     "Gold Bars",    GOLD, 1000, &Tallies::goldbars},
    {&kindOf<oEmerald>(),      "Emerald",      GEM,   200, &Tallies::emeralds},
    {&kindOf<oSapphire>(),     "Sapphire",     GEM,   400, &Tallies::sapphires},
    {&kindOf<oRuby>(),         "Ruby",         GEM,   400, &Tallies::rubies},
    {&kindOf<oEmeraldBig>(),   "Big Emerald",  GEM,   800, &Tallies::bigemeralds},
    {&kindOf<oSapphireBig>(),  "Big Sapphire", GEM,  1200, &Tallies::bigsapphires},
    {&kindOf<oRubyBig>(),      "Big Ruby",     GEM,  1600, &Tallies::bigrubies},
    {&kindOf<oDiamond>(),      "Diamond",      GEM,  5000, &Tallies::diamonds},
};
// clang-format on

template <class Emerald, class Sapphire, class Ruby>
oTreasure& spawnOneOf(double x, double y) {
    switch (rand(1, 3)) {
        case 1: return spawn<Emerald>(x, y);
        case 2: return spawn<Sapphire>(x, y);
        default: return spawn<Ruby>(x, y);
    }
}

}  // namespace

DEFINE_KIND(oTreasure, Body).depth(Depth::BURIED);
DEFINE_KIND(BigGem, oTreasure).meets(&BigGem::turnToDiamond);
DEFINE_KIND(oGoldChunk, oTreasure).picture(sGoldChunk);
DEFINE_KIND(oGoldNugget, oTreasure).picture(sGoldNugget);
DEFINE_KIND(oGoldBar, oTreasure).picture(sGoldBar);
DEFINE_KIND(oGoldBars, oTreasure).picture(sGoldBars);
DEFINE_KIND(oEmerald, oTreasure).picture(sEmerald);
DEFINE_KIND(oSapphire, oTreasure).picture(sSapphire);
DEFINE_KIND(oRuby, oTreasure).picture(sRuby);
DEFINE_KIND(oEmeraldBig, BigGem).picture(sEmeraldBig);
DEFINE_KIND(oSapphireBig, BigGem).picture(sSapphireBig);
DEFINE_KIND(oRubyBig, BigGem).picture(sRubyBig);
DEFINE_KIND(oDiamond, oTreasure).picture(sDiamond);

void oTreasure::create() {
    const Row& row = rowFor(*this, TREASURES);
    type = row.type;
    value = row.value;
    takeBoundsFromMask();
    // Gold can be taken at once, but a gem must first wait 20 frames.
    if (row.material == GEM) delayCollection();
    // So that a hoard does not glint all at once.
    frame = wrappedFrame(x * 3 + y * 5, picture->frames);
}

void oTreasure::step() {
    if (!view().contains(x, y, CELL)) return;
    tumble();
    // Chosen anew each step, so treasure comes to the front as soon as the player gains either
    // item.
    depth = global.hasSpectacles || global.hasUdjatEye ? Depth::FOREMOST : Depth::BURIED;
    sinkInLava();
}

// Inside a block the ceiling's push and the floor's lift cancel out, and it stays put.
void oTreasure::tumble() {
    // Walls and floor are probed before the move and the ceiling after it, so the responses to
    // walls and floor below rest on where the treasure was at the start of the frame.
    const bool wallLeft = isCollisionLeft(1);
    const bool wallRight = isCollisionRight(1);
    const bool onFloor = isCollisionBottom(1);
    move();
    if (!onFloor) yVel += myGrav;
    yVel = std::min(yVel, TOP_FALLING_SPEED);

    if (isCollisionTop(1)) {
        if (yVel < 0) {
            yVel *= -0.8;
        } else {
            ++y;
        }
    }
    if (wallLeft || wallRight) xVel *= -0.5;
    if (onFloor) {
        // Sliding keeps three tenths of its speed each frame, so 2 becomes 0.6 and then 0.18.
        xVel = approximatelyZero(xVel) ? 0 : xVel * 0.3;
        yVel = 0;
        // Treasure sunk in the floor rises a pixel a frame. If the lift would leave it without
        // floor contact it is undone, so resting treasure does not hover.
        --y;
        if (!isCollisionBottom(1)) ++y;
    }
    // A wall on one side only pushes it a pixel away; between two walls it keeps its place.
    if (wallLeft != wallRight) x += wallLeft ? 1 : -1;
}

void oTreasure::sinkInLava() {
    if (findAround<oLava>(x, y, 3)) {
        // Gravity is set to zero for good, and the treasure then sinks at 0.05 a frame, or a pixel
        // in 20 frames, until lava covers the point 5 pixels above its centre.
        myGrav = xVel = yVel = 0;
        y += 0.05;
    }
    if (findAt<oLava>(x, y - 5)) destroy();
}

void oTreasure::collect() {
    const Row& row = rowFor(*this, TREASURES);
    // The quarter is rounded up. A nugget worth 500 has a quarter of 125, so at level type 2 it
    // pays 750.
    const int quarter = (value + 3) / 4;
    collectMoney(value + quarter * global.levelType);
    ++(global.*row.tally);
    playSound(row.material == GOLD ? sndCoin : sndGem);
    destroy();
}

void oTreasure::delayCollection() {
    // The alarm's handler sets the flag again. Calling this a second time starts the wait over.
    canCollect = false;
    alarm[0] = COLLECTION_DELAY_FRAMES;
}

void BigGem::turnToDiamond(oGhost& /*ghost*/) {
    // The diamond is not a BigGem, so a further touch of the ghost leaves it as it is. Being a
    // gem, it starts with the usual delay before it can be collected.
    spawn<oDiamond>(x, y);
    destroy();
}

oTreasure& spawnSmallGem(double x, double y) {
    return spawnOneOf<oEmerald, oSapphire, oRuby>(x, y);
}

oTreasure& spawnBigGem(double x, double y) {
    return spawnOneOf<oEmeraldBig, oSapphireBig, oRubyBig>(x, y);
}

}  // namespace umberlok
