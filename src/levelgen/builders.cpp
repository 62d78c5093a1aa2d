/*
 * Turns a room marker into blocks, doors, creatures and items. The level's type picks a Builder,
 * whose functions choose a template and the chunks that replace its markers. The finished plan is
 * then built symbol by symbol: those common to all areas here, the others by the shop legend or by
 * the area. Two helpers at the end share out the level's single altar room and idol room through
 * flags in the game object.
 */
#include "levelgen/builders.h"

#include "core/common.h"
#include "core/game.h"
#include "creatures/altar.h"
#include "levelgen/builders/builder.h"
#include "levelgen/grid.h"
#include "pictures/creatures.h"
#include "world/doors.h"
#include "world/items/idol.h"

namespace umberlok {
namespace {

using Plan = std::vector<std::string>;

const Builder& builderOfLevel() {
    // The black market and the yeti lair are variants of one level type each, so their flags count
    // only there. Types not listed are built as caves.
    switch (global.levelType) {
        case LEVEL_LUSH: return global.blackMarket ? MARKET_BUILDER : LUSH_BUILDER;
        case LEVEL_ICE: return global.yetiLair ? YETI_BUILDER : ICE_BUILDER;
        case LEVEL_TEMPLE: return TEMPLE_BUILDER;
        case LEVEL_BOSS: return FINAL_BUILDER;
        default: return CAVE_BUILDER;
    }
}

Plot plotOf(const oRoom& marker) {
    const int column = scrGetRoomX(marker.x);
    const int row = scrGetRoomY(marker.y);
    if (global.levelType == LEVEL_BOSS) return {.column = column, .row = row};  // it has no use for the path
    // The test of the row comes first, so that the top row does not look up a room at row -1.
    return {.column = column,
            .row = row,
            .code = global.roomPath[column][row],
            .isStart = column == global.startRoomX && row == global.startRoomY,
            .isEnd = column == global.endRoomX && row == global.endRoomY,
            .underDrop = row > 0 && global.roomPath[column][row - 1] == ROOM_DROP};
}

// A marker that an earlier chunk has covered is gone before its turn comes.
void writeChunks(Plan& plan, const Builder& area) {
    // Symbols that a chunk writes to the right or below are scanned in their turn. A chunk must
    // fit in the plan: at() throws below the last row, and replace() would lengthen a row past its
    // right edge.
    for (std::size_t row = 0; row < plan.size(); ++row) {
        for (std::size_t column = 0; column < plan[row].size(); ++column) {
            const Pattern* chunk = area.chooseChunk(plan[row][column]);
            if (!chunk) continue;
            std::size_t at = row;
            for (const std::string_view line : *chunk) plan.at(at++).replace(column, line.size(), line);
        }
    }
}

void buildDoor(Cell cell, const Plot& plot, const Builder& area) {
    // The floor goes in before the row below is built, so a '1' there finds its cell taken and
    // adds no second block.
    oSolid& floor = cell.moved(0, 1).putSolid(*area.rock);
    if (plot.isStart) {
        cell.put<oEntrance>();
        return;
    }
    cell.put<oExit>();
    global.exitX = cell.x;
    global.exitY = cell.y;
    floor.invincible = true;
}

void buildAltar(Cell cell) {
    // These offsets are in pixels, while those of Cell::moved() are in cells.
    cell.put<oSacAltarLeft>();
    cell.put<oSacAltarRight>(16, 0);
    tiles().add(bgKaliBody, cell.x - 16, cell.y - 48, MONUMENT_LAYER);
    cell.put<oKaliHead>(16, -64);
}

void buildCell(char symbol, Cell cell, const Plot& plot, const Builder& area) {
    switch (symbol) {
        case ' ': break;
        case '1':
            if (cell.isFree()) cell.putSolid(area.chooseBlock());
            break;
        case '2':
            // Half of these stay empty even where the cell is free.
            if (!oneIn(2) || !cell.isFree()) break;
            cell.putSolid(area.chooseMaybeBlock ? area.chooseMaybeBlock() : area.chooseBlock());
            break;
        case '9': buildDoor(cell, plot, area); break;
        case 'x': buildAltar(cell); break;
        case 'I': cell.putAsIdol<oGoldIdol>(); break;
        default: plot.isShop() ? buildShopCell(symbol, cell, plot.shopType, area) : area.build(symbol, cell);
    }
}

}  // namespace

DEFINE_KIND(oRoom, Instance).visible(false);

void buildRoomAt(const oRoom& marker) {
    const Builder& area = builderOfLevel();
    Plot plot = plotOf(marker);
    // Choosing may also settle plot.shopType, which buildCell() reads, so it must come before any
    // symbol is built.
    const Pattern& chosen = area.chooseTemplate(plot);
    // A copy, because the chunks are written over it and the template is shared.
    Plan plan(chosen.begin(), chosen.end());
    writeChunks(plan, area);

    Cell rowStart{marker.x, marker.y};
    // Rows go from the top down, and some symbols rely on what the rows above have already put in
    // place.
    for (const std::string& row : plan) {
        int column = 0;
        for (const char symbol : row) buildCell(symbol, rowStart.moved(column++, 0), plot, area);
        rowStart = rowStart.moved(0, 1);
    }
}

Cell Cell::moved(int columns, int rows) const {
    return {x + columns * CELL, y + rows * CELL};
}

bool claimAltarRoom(int odds) {
    // Once the altar is claimed no further odds are drawn. A caller that gets true must build the
    // altar room, as no later room will be offered it.
    if (theGame()->altar || !oneIn(odds)) return false;
    theGame()->altar = true;
    return true;
}

int drawSideRoom(int ordinary) {
    // With 8 ordinary rooms the draw is from 1 to 9 until a 9 claims the idol, and from 1 to 8
    // after that. The flag is set at once, so the caller must then build the idol room.
    const int number = rand(1, theGame()->idol ? ordinary : ordinary + 1);
    if (number > ordinary) theGame()->idol = true;
    return number;
}

}  // namespace umberlok
