/*
 * Builds trees from trunk, branch and leaf cells that each check their own support every step.
 * When a cell goes, those that relied on it find nothing beside or below them and follow, so a cut
 * spreads through the tree.
 */
#include "world/terrain/trees.h"

#include "core/common.h"
#include "pictures/terrain.h"
#include "world/effects/particles.h"
#include "world/terrain/digging.h"

namespace umberlok {
namespace {

bool isInView(const Instance& cell) {
    return view().contains(cell.x, cell.y, CELL);
}

void dropLeaves(const Instance& cell, int leaves) {
    for (int i = 0; i < leaves; ++i) spawn<oLeaf>(scattered(cell.x + 8, cell.y + 8, 8));
}

}  // namespace

DEFINE_KIND(oTree, oSolid).picture(sTreeTrunk);
DEFINE_KIND(oTreeBranch, oPlatform).picture(sTreeBranch);
DEFINE_KIND(oLeaves, oPlatform).picture(sLeaves);

void oTree::create() {
    type = "Tree";
}

void oTree::step() {
    if (isInView(*this) && !solidAt(x, y + CELL)) destroy();
}

void oTree::onDestroy() {
    oSolid::onDestroy();
    crumble(*this, Rubble::Plain);
}

void oTreeBranch::create() {
    if (global.cemetary) picture = sTreeBranchDeadR;
}

void oTreeBranch::step() {
    // A trunk on either side is enough to hold a branch.
    if (isInView(*this) && !findAt<oTree>(x - CELL, y) && !findAt<oTree>(x + CELL, y)) destroy();
}

void oTreeBranch::onDestroy() {
    if (picture != sTreeBranchDeadL && picture != sTreeBranchDeadR) dropLeaves(*this, 1);
}

void oLeaves::create() {
    // Looks only to the left; with nothing there, the leaves keep a picture that means they are
    // held from the right.
    if (isHeldFrom(-1)) {
        picture = global.cemetary ? sLeavesDeadR : sLeavesRight;
    } else if (global.cemetary) {
        picture = sLeavesDead;
    }
}

void oLeaves::step() {
    // Once held on both sides the leaves take the top picture for good, and from then on need both
    // sides.
    if (picture != sLeavesTop && isHeldFrom(-1) && isHeldFrom(1)) picture = sLeavesTop;
    if (isInView(*this) && !isSupported()) destroy();
}

void oLeaves::onDestroy() {
    if (picture != sLeavesDead && picture != sLeavesDeadR) dropLeaves(*this, 2);
}

// Takes -1 for left and 1 for right. Other leaves count as a hold, not just the trunk.
bool oLeaves::isHeldFrom(int direction) const {
    const double beside = x + direction * CELL;
    return findAt<oTree>(beside, y) || findAt<oLeaves>(beside, y);
}

bool oLeaves::isSupported() const {
    if (picture == sLeavesTop) return isHeldFrom(-1) && isHeldFrom(1);
    return isHeldFrom(picture == sLeavesRight || picture == sLeavesDeadR ? -1 : 1);
}

}  // namespace umberlok
