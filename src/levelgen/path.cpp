/*
 * Lays out a level as room codes in global.roomPath, from which the templates are later chosen.
 * scrLevelGen clears the grid, walks a path from the start room to the exit, and then writes
 * features over the result. The order matters: the sacrifice pit is dug before the walk so that
 * the path goes round it, the snake pit needs the rooms that the path left free, and the shop
 * comes last because it looks for a finished stretch of path beside it. ROOM_SIDE doubles as the
 * mark of a room that nothing has claimed.
 */
#include "levelgen/path.h"

#include "core/common.h"
#include "core/game.h"
#include "levelgen/grid.h"

namespace umberlok {
namespace {

constexpr int LAST_COLUMN = GRID_COLUMNS - 1;
constexpr int LAST_ROW = GRID_ROWS - 1;

RoomCode& codeAt(int column, int row) {
    return global.roomPath[column][row];
}

// Only the column is checked against the grid, so that callers may ask about a neighbour beyond
// the wall. The row has to be valid already.
bool isFree(int column, int row) {
    return column >= 0 && column <= LAST_COLUMN && codeAt(column, row) == ROOM_SIDE;
}

int columnOtherThan(int avoided, int firstTry) {
    // Draws again only if the first try hits the avoided column, and otherwise keeps it.
    int column = firstTry;
    while (column == avoided) column = rand(0, LAST_COLUMN);
    return column;
}

// The code of one room in a structure that runs from `first` to `last`.
RoomCode partOfStructure(int place, int first, int last) {
    return place == first ? ROOM_SPECIAL_FIRST : place == last ? ROOM_SPECIAL_LAST : ROOM_SPECIAL_MIDDLE;
}

void digPit(int column, int top, int bottom) {
    for (int row = top; row <= bottom; ++row) codeAt(column, row) = partOfStructure(row, top, bottom);
}

void layOutBlackMarket() {
    constexpr RoomCode MARKET[GRID_ROWS][GRID_COLUMNS] = {
        {ROOM_DROP, ROOM_SHOP_RIGHT, ROOM_SHOP_RIGHT, ROOM_DROP},
        {ROOM_DROP, ROOM_SHOP_RIGHT, ROOM_SHOP_RIGHT, ROOM_DROP},
        {ROOM_DROP, ROOM_SHOP_RIGHT, ROOM_SHOP_LEFT, ROOM_SHOP_RIGHT},
        {ROOM_LANDING, ROOM_CORRIDOR, ROOM_CORRIDOR, ROOM_LANDING},
    };
    for (int row = 0; row < GRID_ROWS; ++row) {
        // The table is written row by row as the level looks, while roomPath is indexed by column
        // first, hence the swapped indices.
        for (int column = 0; column < GRID_COLUMNS; ++column) codeAt(column, row) = MARKET[row][column];
    }
    global.blackMarket = global.madeBlackMarket = true;
    // The market skips the walk, which would otherwise set the end room.
    global.endRoomX = LAST_COLUMN;
    global.endRoomY = LAST_ROW;
}

void digSacrificePit(int column) {
    digPit(column, 0, LAST_ROW);
    global.sacrificePit = true;
    // The pit brings the level's idol and damsel.
    if (oGame* game = theGame()) game->idol = game->damsel = true;
}

// -1 is left, 1 right and 0 down. Down comes one time in three beside a wall, else one in five.
int drawWish(int column) {
    // In the left column 3 and 4 mean right and 5 down; in the last column 5 means down and 6 and
    // 7 left. In between, 1 and 2 are left, 3 and 4 right. No draw points out of the grid.
    const int draw = column == 0 ? rand(3, 5) : column == LAST_COLUMN ? rand(5, 7) : rand(1, 5);
    return draw == 5 ? 0 : draw == 3 || draw == 4 ? 1 : -1;
}

void walkToTheExit() {
    int column = global.startRoomX;
    int row = global.startRoomY;
    while (true) {
        const int wish = drawWish(column);
        const bool besideWall = column == 0 || column == LAST_COLUMN;
        // The wished side is tried first, then the other one. With neither free, a room beside a
        // wall waits for another draw, while one in a middle column goes down at once.
        if (wish != 0 && isFree(column + wish, row)) {
            codeAt(column += wish, row) = ROOM_CORRIDOR;
        } else if (wish != 0 && isFree(column - wish, row)) {
            codeAt(column -= wish, row) = ROOM_CORRIDOR;
        } else if (wish != 0 && besideWall) {
            codeAt(column, row) = ROOM_CORRIDOR;  // it stands still, and even a landing becomes a corridor
        } else if (row < LAST_ROW) {
            // If the walk goes straight down again, this replaces the landing's code, so a drop
            // may lie directly under another drop.
            codeAt(column, row) = ROOM_DROP;
            codeAt(column, ++row) = ROOM_LANDING;
        } else {
            // Reached only in the last row, where a step down ends the walk and makes this room
            // the exit.
            break;
        }
    }
    global.endRoomX = column;
    global.endRoomY = row;
}

void perhapsDigSnakePit() {
    for (int row = 0; row <= 1; ++row) {
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            // Rows start at 0 or 1, so row + 2 is at most 3 and stays within the grid.
            const bool fits = isFree(column, row) && isFree(column, row + 1) && isFree(column, row + 2);
            if (!fits || !oneIn(global.probSnakePit)) continue;
            // A pit is three rooms deep, or four if it starts at the top and the bottom room is
            // free as well. The return below leaves a level with one pit at most.
            digPit(column, row, row == 0 && isFree(column, LAST_ROW) ? LAST_ROW : row + 2);
            global.snakePit = true;
            return;
        }
    }
}

void floodLake() {
    for (int column = 0; column < GRID_COLUMNS; ++column) {
        // The bottom row is overwritten whole, path included, but the end room keeps its place.
        // The row below it is the lake's fifth.
        codeAt(column, LAST_ROW) = ROOM_SPECIAL_MIDDLE;
        codeAt(column, LAST_ROW + 1) = ROOM_SPECIAL_FIRST;
    }
    // One room of the fifth row gets a code of its own, in a column other than the exit's.
    codeAt(columnOtherThan(global.endRoomX, rand(0, LAST_COLUMN)), LAST_ROW + 1) = ROOM_SPECIAL_LAST;
}

void chooseIceFeature() {
    constexpr int LAST_ICE_LEVEL = 12;
    if (!global.madeMoai) {
        // The odds tighten toward the last ice level: one in four on level 9, certain on level 12.
        // While the moai is still missing, a failed draw leaves the level without any of the three
        // features.
        if (!oneIn(LAST_ICE_LEVEL + 1 - global.currLevel)) return;
        global.madeMoai = true;
        const int column = rand(0, LAST_COLUMN);
        codeAt(column, rand(1, 2)) = ROOM_FEATURE;
    } else if (oneIn(global.probAlien)) {
        // The bow is at most in column 2, so the craft spans two to four rooms and ends at the
        // right wall. It covers the path where they meet.
        const int bow = rand(0, LAST_COLUMN - 1);
        const int row = rand(1, 2);
        for (int column = bow; column <= LAST_COLUMN; ++column)
            codeAt(column, row) = partOfStructure(column, bow, LAST_COLUMN);
        global.alienCraft = true;
    } else {
        global.yetiLair = oneIn(global.probYetiLair);
    }
}

// A shop opens toward the path: to the right, except in the last column.
void perhapsOpenShop() {
    // The chance is 2 in the level's number: certain on level 2, one in two on level 4, one in
    // five on level 10. Level 1 gets no shop, nor does any level once the market has been made.
    if (rand(1, global.currLevel) > 2 || global.currLevel <= 1 || global.madeBlackMarket) return;
    struct Site {
        int column;
        int row;
    };
    std::vector<Site> sites;
    for (int row = 0; row < GRID_ROWS; ++row) {
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            // Looks at the same neighbour that the shop will open to, so this has to agree with
            // the code set at the end. A landing does not count as a street.
            const RoomCode street = codeAt(column == LAST_COLUMN ? column - 1 : column + 1, row);
            if (isFree(column, row) && (street == ROOM_CORRIDOR || street == ROOM_DROP)) sites.push_back({column, row});
        }
    }
    if (sites.empty()) return;
    const Site site = sites[rand(0, static_cast<int>(sites.size()) - 1)];
    codeAt(site.column, site.row) = site.column == LAST_COLUMN ? ROOM_SHOP_LEFT : ROOM_SHOP_RIGHT;
}

}  // namespace

void scrLevelGen() {
    global.roomPath = {};
    global.startRoomX = global.startRoomY = 0;
    global.blackMarket = global.sacrificePit = global.snakePit = global.alienCraft = global.yetiLair = false;
    codeAt(global.startRoomX, global.startRoomY) = ROOM_CORRIDOR;
    // Drawn on every level, though only the sacrifice pit uses it. Moving it into the branch would
    // shift the draws that follow on other levels.
    const int pitColumn = rand(0, LAST_COLUMN);

    if (global.levelType == LEVEL_LUSH && global.genBlackMarket && !global.madeBlackMarket) {
        layOutBlackMarket();
        return;
    }
    if (global.levelType == LEVEL_TEMPLE && oneIn(global.probSacPit)) {
        digSacrificePit(columnOtherThan(global.startRoomX, pitColumn));
    }
    walkToTheExit();
    // May replace a room of the path, since the column is drawn without regard to it.
    if (global.cityOfGold) codeAt(rand(0, LAST_COLUMN), 2) = ROOM_FEATURE;
    if (global.levelType == LEVEL_CAVE) perhapsDigSnakePit();
    if (global.lake) floodLake();
    if (global.levelType == LEVEL_ICE) chooseIceFeature();
    perhapsOpenShop();
}

}  // namespace umberlok
