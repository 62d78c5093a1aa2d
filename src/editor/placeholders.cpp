/*
 * Draws what the level editor shows: the grid, a brick border, a picture for each filled cell, the
 * doors' labels and the cursor. No instances stand for the cells. Each frame reads the symbols
 * from the level in oLevelEditor and looks them up in the legend. Whatever is drawn later covers
 * what came before, so the order of the calls matters.
 */
#include "editor/placeholders.h"

#include "core/common.h"
#include "editor/editor.h"
#include "frontend/text.h"
#include "pictures/editor.h"
#include "pictures/terrain.h"
#include "world/terrain/blocks.h"
#include "world/terrain/ice.h"
#include "world/terrain/trees.h"

namespace umberlok {
namespace {

constexpr Colour BORDER_SHADE = Colour::fromHex(0x68607c);
constexpr double GRID_ALPHA = 0.06;
constexpr double CURSOR_ALPHA = 0.75;

void drawGridAndBorder() {
    const int right = room().width - CELL;
    const int bottom = room().height - CELL;
    for (int x = CELL; x < right; x += CELL) drawRectangle(x, CELL, x, bottom, WHITE, GRID_ALPHA);
    for (int y = CELL; y < bottom; y += CELL) drawRectangle(CELL, y, right, y, WHITE, GRID_ALPHA);
    for (int y = 0; y <= bottom; y += CELL) {
        // The top and bottom rows are filled brick by brick. In the rows between, the stride is
        // the whole width, so only x = 0 and x = right get a brick.
        const int stride = y == 0 || y == bottom ? CELL : right;
        for (int x = 0; x <= right; x += stride) {
            drawPicture(sBrick, terrainFrameAt(x, y), x, y, {.blend = BORDER_SHADE});
        }
    }
}

template <class Kind>
bool holds(const CustomLevel& level, double x, double y) {
    const auto index = CustomLevel::indexAt({x, y});
    // A place outside the level and a symbol that the legend lacks both count as not holding the
    // kind. The match is exact, so a kind derived from it does not count.
    const LegendEntry* entry = index ? legendEntry(level.levelArray[*index].symbol) : nullptr;
    return entry && entry->kind == &kindOf<Kind>();
}

// Leaves and branches turn toward their tree, as they will in play.
Picture pictureAt(const CustomLevel& level, const LegendEntry& entry, Point at) {
    // Beyond the edge there is no tree, so leaves in column 0 keep the legend's picture, and a
    // branch in column 39 gets sTreeBranch.
    if (entry.kind == &kindOf<oLeaves>() && holds<oTree>(level, at.x - CELL, at.y)) return sLeavesRight;
    if (entry.kind == &kindOf<oTreeBranch>() && !holds<oTree>(level, at.x + CELL, at.y)) return sTreeBranch;
    return entry.picture;
}

// The big creatures go first, so that they hide nothing in the other cells that they cover.
void drawCells(const CustomLevel& level, bool big) {
    for (int index = 0; const CustomLevel::Cell& cell : level.levelArray) {
        const Point at = CustomLevel::cornerOf(index++);
        const LegendEntry* entry = view().contains(at.x, at.y, 4 * CELL, 0) ? legendEntry(cell.symbol) : nullptr;
        // Each cell is drawn in just one of the two passes. A picture exactly one cell wide
        // belongs to the small ones.
        if (!entry || (entry->picture->width > CELL) != big) continue;
        // Rock takes its frame from its place, and everything else shows frame 0. This relies on
        // the legend entry having a kind.
        const bool isRock = entry->kind->isA(kindOf<AreaBlock>()) || entry->kind == &kindOf<oIce>();
        drawPicture(pictureAt(level, *entry, at), isRock ? terrainFrameAt(at.x, at.y) : 0, at.x, at.y);
    }
}

// Backwards, so that a label lies over those to its right.
void drawDoorLabels(const CustomLevel& level) {
    for (int index = CustomLevel::CELL_COUNT - 1; index >= 0; --index) {
        const CustomLevel::Cell& cell = level.levelArray[index];
        const Point at = CustomLevel::cornerOf(index);
        if (cell.isDoor()) drawText(cell.text, TextSize::Small, WHITE, at.x, at.y);
    }
}

}  // namespace

DEFINE_KIND(oPlaceholders, Instance).depth(Depth::TERRAIN);
DEFINE_KIND(oCursObj, Instance).depth(Depth::FOREMOST);

void oPlaceholders::draw() {
    // Needs an oLevelEditor in the room whenever this is drawn.
    const CustomLevel& level = first<oLevelEditor>()->level;
    drawGridAndBorder();
    drawCells(level, /*big=*/true);
    drawCells(level, /*big=*/false);
    drawDoorLabels(level);
}

void oCursObj::draw() {
    // Over the margin nothing can be painted, so there the marker appears without the preview.
    if (CustomLevel::indexAt({x, y})) drawPicture(picture, 0, x, y, {.alpha = CURSOR_ALPHA});
    drawPicture(sCursObj, 0, x, y);
}

}  // namespace umberlok
