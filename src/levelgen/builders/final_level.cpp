/*
 * Supplies the templates, the one chunk marker and the treasure symbol of the boss level. The row
 * alone decides between the two sets of templates, since this level has no path to follow. It has
 * no shops either, so the Builder's shop members keep their defaults.
 */
#include "levelgen/templates/final_level.h"

#include "core/common.h"
#include "levelgen/builders/builder.h"
#include "world/items/containers.h"
#include "world/terrain/blocks.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr auto chooseBlock = oneInElse<oBlock, 10, oTemple>;

// Treasure ledges above the arena, and rock for the boss to break through below it.
const Pattern& scrRoomGen5(Plot& plot) {
    return plot.row < 4 ? FINAL_HEIGHTS.pick() : FINAL_DEPTHS.pick();
}

const Pattern* chooseChunk(char symbol) {
    return symbol == '6' ? &TREASURE_LEDGES.pick() : nullptr;
}

void build(char symbol, Cell cell) {
    if (symbol != 'T') return;
    // Each test is reached only if those before it failed, so the odds shrink down the list: about
    // 7% chests, 16% gold bars, 13% emeralds, 8% sapphires, 6% rubies, 5% crates and 46% plain
    // blocks. Changing one shifts all below it.
    if (oneIn(15)) {
        cell.putCentred<oChest>();
    } else if (oneIn(6)) {
        cell.putCentred<oGoldBars>();
    } else if (oneIn(6)) {
        cell.put<oEmeraldBig>(8, 12);
    } else if (oneIn(8)) {
        cell.put<oSapphireBig>(8, 12);
    } else if (oneIn(10)) {
        cell.put<oRubyBig>(8, 12);
    } else if (oneIn(10)) {
        cell.putCentred<oCrate>();
    } else {
        cell.putSolid(chooseBlock());
    }
}

}  // namespace

const Builder FINAL_BUILDER{
    .chooseTemplate = scrRoomGen5,
    .chooseChunk = chooseChunk,
    .build = build,
    .chooseBlock = chooseBlock,
};

}  // namespace umberlok
