/*
 * Shapes push blocks and ice blocks to a full cell and sinks them in lava. Each step asks
 * floatsInLava, and sink then moves the block down at a fixed speed.
 */
#include "world/terrain/push_block.h"

#include "core/common.h"
#include "pictures/terrain.h"
#include "world/effects/particles.h"
#include "world/terrain/digging.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr double BELOW_THE_LEVEL = 576;

void shapeAsBlock(oMoveableSolid& block) {
    block.setCollisionBounds(0, 0, CELL, CELL);
    if (global.cityOfGold) block.picture = sGoldBlock;
}

// Tests below the block's middle, and solid ground just under it stops the sinking. A line of 14
// lies inside the block, so its bottom must already be in the lava; 16 is right beneath it.
bool floatsInLava(const oMoveableSolid& block, double lavaLine) {
    return findAt<oLava>(block.x + 8, block.y + lavaLine) && !solidAt(block.x + 8, block.y + 17);
}

// It never gets its weight back.
void sink(oMoveableSolid& block) {
    block.yVel = 0;
    block.myGrav = 0;
    block.y += oMoveableSolid::SINKING_SPEED;
}

}  // namespace

DEFINE_KIND(oPushBlock, oMoveableSolid).picture(sPushBlock);
DEFINE_KIND(oIceBlock, oMoveableSolid).picture(sIceBlock);

void oPushBlock::create() {
    oMoveableSolid::create();
    shapeAsBlock(*this);
}

void oPushBlock::step() {
    if (!floatsInLava(*this, 14)) return;
    scrMoveableSolidRecurseDrop();
    sink(*this);
}

void oPushBlock::onDestroy() {
    // breakStone does not check for a quiet removal itself.
    if (leavesRemains(*this)) breakStone(*this);
}

void oIceBlock::create() {
    oMoveableSolid::create();
    shapeAsBlock(*this);
}

void oIceBlock::step() {
    if (floatsInLava(*this, 16)) sink(*this);
    if (y > BELOW_THE_LEVEL) destroy();
}

void oIceBlock::onDestroy() {
    if (leavesRemains(*this)) dripFrom(*this);
}

}  // namespace umberlok
