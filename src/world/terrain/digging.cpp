/*
 * Removes broken blocks along with the trim and spikes that depend on them, and spawns the rubble
 * or gold they leave. crumble asks leavesRemains itself, but burstIntoRubble, spillGold and
 * breakStone do not, so their callers must decide that first.
 */
#include "world/terrain/digging.h"

#include "core/common.h"
#include "pictures/effects.h"
#include "world/effects/particles.h"
#include "world/traps/spikes.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// Dark rubble is a class of its own and ignores both pictures. Plain rubble keeps the picture that
// Piece starts with.
template <class Piece, class DarkPiece>
void spawnPiece(Point at, Rubble rubble, Picture tan, Picture lush) {
    if (rubble == Rubble::Dark) {
        spawn<DarkPiece>(at);
        return;
    }
    auto& piece = spawn<Piece>(at);
    if (rubble == Rubble::Tan) piece.picture = tan;
    if (rubble == Rubble::Lush) piece.picture = lush;
}

template <class Lump>
void spill(const Instance& cell) {
    auto& lump = spawn<Lump>(scattered(cell.x + 8, cell.y + 8, 4));
    lump.xVel = randSpread(3);
    lump.yVel = rand(2, 4);
}

}  // namespace

void digOut(oSolid& block) {
    removeTrimAbove(block);
    tiles().removeAt(Depth::TRIM, block.x + 1, block.y + CELL);
    if (!block.invincible) block.destroy();
    // Comes after the block is destroyed, so that it no longer counts as support. Under an
    // invincible block's spikes the ground is still there, and they stay.
    removeUnsupportedSpikes();
}

void removeTrimAbove(const oSolid& block) {
    tiles().removeAt(Depth::TRIM, block.x + 1, block.y - 1);
}

// Goes through all spikes in existence, not just those above one block, so it can be called after
// any change to the terrain.
void removeUnsupportedSpikes() {
    for (oSpikes& spikes : all<oSpikes>()) {
        if (!solidAt(spikes.x, spikes.y + CELL)) spikes.destroy();
    }
}

bool leavesRemains(const oSolid& block) {
    return !block.cleanDeath && !global.cleanSolids;
}

void spawnRubble(Point at, Rubble rubble) {
    spawnPiece<oRubble, oRubbleDark>(at, rubble, sRubbleTan, sRubbleLush);
}

void spawnSmallRubble(Point at, Rubble rubble) {
    spawnPiece<oRubbleSmall, oRubbleDarkSmall>(at, rubble, sRubbleTanSmall, sRubbleLushSmall);
}

void burstIntoRubble(double centreX, double centreY, Rubble rubble) {
    spawnRubble(scattered(centreX, centreY, 8), rubble);
    for (int i = 0; i < 2; ++i) spawnSmallRubble(scattered(centreX, centreY, 8), rubble);
}

void crumble(const oSolid& block, Rubble rubble) {
    if (leavesRemains(block)) burstIntoRubble(block.x + 8, block.y + 8, rubble);
}

void spillGold(const Instance& cell, Gold gold) {
    for (int i = 0; i < 3; ++i) spill<oGoldChunk>(cell);
    if (gold == Gold::RichVein) spill<oGoldNugget>(cell);
}

void breakStone(const oSolid& block) {
    if (global.cityOfGold) {
        spillGold(block, Gold::RichVein);
    } else {
        burstIntoRubble(block.x + 8, block.y + 8, Rubble::Lush);
    }
}

}  // namespace umberlok
