/*
 * Picks pictures for terrain by which neighbours are of its own sort, scatters random trim around
 * it, and now and then swaps a block for a push block. scrSetupWalls drives this one kind at a
 * time; the dress functions look around through hasNeighbour and findAt and change the instances
 * in place. The terrain must therefore be standing before the call. spreadLiquidSurfaces is a
 * separate pass that works outwards from cells already counted as surfaces.
 */
#include "levelgen/walls.h"

#include "core/common.h"
#include "pictures/terrain.h"
#include "world/terrain/blocks.h"
#include "world/terrain/climbing.h"
#include "world/terrain/ice.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"
#include "world/terrain/trees.h"

namespace umberlok {
namespace {

// Whether one of the kinds stands in the cell so many columns and rows away.
template <class... Kinds>
bool hasNeighbour(const Instance& block, int columns, int rows) {
    return (findAt<Kinds>(block.x + columns * CELL, block.y + rows * CELL) || ...);
}

struct Cover {
    bool above;
    bool below;
};

template <class... Kinds>
Cover coverOf(const Instance& block, double bottomLimit) {
    // The top row counts as covered, so it gets neither a surface picture nor trim in a cell above
    // the level.
    return {block.y == 0 || hasNeighbour<Kinds...>(block, 0, -1),
            block.y >= bottomLimit || hasNeighbour<Kinds...>(block, 0, 1)};
}

// Trim is drawn in front of everything. That suits a tree's foot and a block that can move off, but no wall or liquid.
bool suitsTrim(double x, double y) {
    const auto* solid = findAt<oSolid>(x, y);
    const bool isWall = solid && !solid->is<oTree>() && !solid->is<oMoveableSolid>() && !solid->is<oMovingSolid>();
    return !isWall && !findAt<oWater>(x, y);
}

void addTrim(const Instance& block, int rows, Picture strip, int number) {
    const double y = block.y + rows * CELL;
    const Rect part = Rect{0, 0, CELL - 1, CELL - 1}.moved(number * CELL, 0);
    if (suitsTrim(block.x, y)) tiles().add(strip, part, block.x, y, Depth::TRIM);
}

// The trim for the cell above a block: a place in its area's strip.
int plainTuft() {
    return rand(1, 3) < 3 ? 0 : 1;
}

int lushTuft() {
    return oneIn(8) ? 2 : plainTuft();
}

// A block covered both above and below uses none of these pictures and keeps the one it has.
struct EarthLook {
    Picture top;
    Picture underside;
    Picture both;
    Picture tufts;
    int (*drawTuft)();
};

constexpr EarthLook CAVE_LOOK{sCaveUp, sBrickDown, sCaveUp2, bgCaveTop, plainTuft};
constexpr EarthLook LUSH_LOOK{sLushUp, sLushDown, sLushUp2, bgLushTop, lushTuft};
constexpr EarthLook DARK_LOOK{sDarkUp, sDarkDown, sDarkUp2, bgDarkTop, plainTuft};

// A block that shows a surface no longer shows, and so no longer holds, any gold.
void dressEarth(Instance& block, Cover cover, const EarthLook& look) {
    if (!cover.above) {
        block.picture = cover.below ? look.top : look.both;
        // drawTuft rolls before addTrim tests the cell, so a roll is spent even where the trim is
        // then turned down.
        if (global.graphicsHigh) addTrim(block, -1, look.tufts, look.drawTuft());
    } else if (!cover.below) {
        block.picture = look.underside;
    }
}

void dressLush(oLush& block, int bottomLimit) {
    const Cover cover = coverOf<oLush>(block, bottomLimit);
    dressEarth(block, cover, LUSH_LOOK);
    if (cover.below || hasNeighbour<oSolid>(block, 0, 1) || !global.graphicsHigh) return;
    // The second roll happens only when the first fails, which makes the chances 12 and 11 in 144.
    if (oneIn(12)) {
        addTrim(block, 1, bgLushTop, 3);
    } else if (oneIn(12)) {
        addTrim(block, 1, bgLushTop, 4);
    }
}

void dressIce(oIce& block) {
    // By whether it is open above, then below, then to the left and the right.
    static constexpr Picture SHAPES[2][2][4] = {
        {{{}, sIceRight, sIceLeft, sIceLR}, {sIceDown, sIceDR, sIceDL, sIceDLR}},
        {{sIceUp, sIceUR, sIceUL, sIceULR}, {sIceUp2, sIceUDR, sIceUDL, sIceBlock}},
    };
    const auto isOpen = [&](int columns, int rows) { return hasNeighbour<oIce>(block, columns, rows) ? 0 : 1; };
    // Ice open above and to the left takes SHAPES[1][0][2], sIceUL. Ice enclosed on all four sides
    // reaches the empty picture, which tests false, and keeps its own.
    if (const Picture shape = SHAPES[isOpen(0, -1)][isOpen(0, 1)][2 * isOpen(-1, 0) + isOpen(1, 0)])
        block.picture = shape;
    if (isOpen(0, 1) && oneIn(20) && !hasNeighbour<oSolid>(block, 0, 1)) spawn<oIceBottom>(block.x, block.y + CELL);
}

struct TempleLook {
    Picture underside;
    Picture tops[2][4];  // by whether it is open below, then to the left and the right
};

constexpr TempleLook STONE_LOOK{
    sTempleDown, {{sTempleUp, sTempleUp4, sTempleUp3, sTempleUp5}, {sTempleUp2, sTempleUp8, sTempleUp7, sTempleUp6}}};
constexpr TempleLook GOLD_LOOK{
    sGTempleDown,
    {{sGTempleUp, sGTempleUp4, sGTempleUp3, sGTempleUp5}, {sGTempleUp2, sGTempleUp8, sGTempleUp7, sGTempleUp6}}};

void dressTemple(Instance& block, double bottomLimit, bool ornamented) {
    const TempleLook& look = global.cityOfGold ? GOLD_LOOK : STONE_LOOK;
    // Real and fake temple blocks count as one mass, so no edge shows where they meet.
    const Cover cover = coverOf<oTemple, oTempleFake>(block, bottomLimit);
    if (cover.above) {
        if (!cover.below) block.picture = look.underside;
        return;
    }
    const auto isOpen = [&](int columns) { return hasNeighbour<oTemple, oTempleFake>(block, columns, 0) ? 0 : 1; };
    // A block open below and to the right takes tops[1][1], which is sTempleUp8 in stone.
    block.picture = look.tops[cover.below ? 0 : 1][2 * isOpen(-1) + isOpen(1)];
    if (!ornamented || !global.graphicsHigh) return;
    if (oneIn(4)) {
        addTrim(block, -1, bgTempleTop, 0);
    } else if (oneIn(4)) {
        addTrim(block, -1, bgTempleTop, 1);
    }
}

void dressWater(oWater& cell) {
    static constexpr Picture BEDS[] = {sWaterBottom, sWaterBottom2, sWaterBottom3, sWaterBottom4};
    auto* above = findAt<oWater>(cell.x, cell.y - CELL);
    const bool onBed = hasNeighbour<oSolid>(cell, 0, 1) && !hasNeighbour<oWater>(cell, 0, 1);
    // The surface is tested first, so water one cell deep shows its top and not its bed.
    if (!above && !hasNeighbour<oSolid>(cell, 0, -1)) {
        cell.picture = sWaterTop;
    } else if (above && onBed && hasNeighbour<oWater>(cell, 0, -2) && oneIn(4)) {
        // The water two rows up guarantees that the cell above is no surface. With water over and
        // under it, that cell gets no picture from its own dressWater call, so this half stays
        // whichever of the two is visited first.
        above->picture = sWaterBottomTall1;
        cell.picture = sWaterBottomTall2;
    } else if (onBed) {
        cell.picture = BEDS[rand(0, 3)];
    }
}

void dressLava(oLava& cell) {
    if (hasNeighbour<oSolid, oWater>(cell, 0, -1)) return;
    cell.picture = sLavaTop;
    if (oneIn(4)) cell.spurt = true;
}

void dressVine(oVine& vine) {
    // The top is tested first, so a vine of one cell becomes a source, not a bottom.
    if (!findAt<oLadder>(vine.x + 8, vine.y - 8)) {
        vine.picture = sVineSource;
    } else if (!findAt<oLadder>(vine.x + 8, vine.y + CELL)) {
        vine.picture = sVineBottom;
    }
}

// A shop's wall stays: taking it away would anger the keeper before the level has begun. So does the
// footing of a secret door.
void perhapsLoosen(oBlock& block) {
    const bool rests = hasNeighbour<oBrick, oTemple, oHardBlock>(block, 0, 1) && !hasNeighbour<oLava>(block, -1, 0) &&
                       !hasNeighbour<oLava>(block, 1, 0);
    if (block.shopWall || block.invincible || !rests || !oneIn(4)) return;
    spawn<oPushBlock>(block.x, block.y);
    block.destroy();
}

void dressTrunk(oTree& trunk) {
    if (hasNeighbour<oTree>(trunk, 0, -1)) return;
    trunk.picture = global.cemetary ? sTreeTopDead : sTreeTop;
    trunk.depth = Depth::FRONT;
}

void dressBranch(oTreeBranch& branch) {
    if (hasNeighbour<oLeaves>(branch, 0, -1)) {
        branch.destroy();
    } else if (hasNeighbour<oTree>(branch, 1, 0)) {
        branch.picture = global.cemetary ? sTreeBranchDeadL : sTreeBranchLeft;
    }
}

void scrCheckWaterTop(const oWater& cell) {
    for (const int step : {-CELL, CELL}) {
        auto* next = findMeeting<oWater>(cell, cell.x + step, cell.y);
        if (!next || isSurface(*next)) continue;
        // This has to make isSurface true for the cell before the call below, which looks back at
        // it; otherwise two neighbours would call each other without end.
        showSurface(*next);
        scrCheckWaterTop(*next);
    }
}

}  // namespace

DEFINE_KIND(oBricks, Instance);

void oBricks::create() {
    scrSetupWalls(224);
    destroy();
}

// Not to be repeated on the same terrain: a second call would add trim again and give the
// remaining blocks another roll at being loosened.
void scrSetupWalls(int bottomLimit) {
    // Bricks blend with hard blocks, while lush and dark earth blend only with their own kind.
    for (oBrick& block : all<oBrick>()) dressEarth(block, coverOf<oBrick, oHardBlock>(block, bottomLimit), CAVE_LOOK);
    for (oLush& block : all<oLush>()) dressLush(block, bottomLimit);
    for (oDark& block : all<oDark>()) dressEarth(block, coverOf<oDark>(block, bottomLimit), DARK_LOOK);
    for (oIce& block : all<oIce>()) dressIce(block);
    for (oTemple& block : all<oTemple>()) dressTemple(block, bottomLimit, /*ornamented=*/true);
    for (oTempleFake& block : all<oTempleFake>()) dressTemple(block, FAR_AWAY, /*ornamented=*/global.cityOfGold);
    for (oWater& cell : all<oWater>()) {
        if (!cell.is<oLava>()) dressWater(cell);
    }
    for (oLava& cell : all<oLava>()) dressLava(cell);
    for (oVine& vine : all<oVine>()) dressVine(vine);
    for (oBlock& block : all<oBlock>()) perhapsLoosen(block);
    for (oTree& trunk : all<oTree>()) dressTrunk(trunk);
    for (oTreeBranch& branch : all<oTreeBranch>()) dressBranch(branch);
}

void spreadLiquidSurfaces() {
    for (const oWater& cell : all<oWater>()) {
        // Cells surfaced during this loop may be visited as well; their neighbours are already
        // done, so the call returns at once. A pool with no surface cell stays unchanged.
        if (isSurface(cell)) scrCheckWaterTop(cell);
    }
}

}  // namespace umberlok
