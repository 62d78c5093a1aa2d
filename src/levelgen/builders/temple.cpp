/*
 * Supplies the generator with the temple's rooms and blocks through the table at the end.
 * scrRoomGen4 picks a template from a room's plot, chooseChunk picks a smaller pattern for the
 * symbols that stand for one, and build turns a single symbol into things in its cell. The city of
 * gold goes through the same functions, but with other side rooms and a wider choice of corridors.
 */
#include "levelgen/templates/temple.h"

#include "core/common.h"
#include "creatures/damsel.h"
#include "creatures/temple/tomb_lord.h"
#include "levelgen/builders/builder.h"
#include "levelgen/templates/cave.h"
#include "pictures/terrain.h"
#include "world/items/containers.h"
#include "world/items/idol.h"
#include "world/terrain/blocks.h"
#include "world/terrain/climbing.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"
#include "world/traps/crushers.h"
#include "world/traps/footing.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr int IDOL_ROOM = 12;
constexpr int HOARD = 15;

// The gems that the vault's sun mask wears, block by block.
constexpr std::string_view VAULT_GEMS[6][5]{
    {},
    {"", "", "Diamond", "", ""},
    {"", "Sapphire", "", "Sapphire", ""},
    {"Emerald", "", "", "", "Emerald"},
    {"", "", "Ruby", "", ""},
    {},
};

constexpr auto chooseMasonry = oneInElse<oBlock, 10, oTemple>;

// One block in a hundred is oLush, and the rest are left to chooseMasonry. The builder's
// chooseMaybeBlock skips this first draw, so it yields no oLush.
const KindInfo& chooseBlock() {
    return oneIn(100) ? kindOf<oLush>() : chooseMasonry();
}

const Pattern& chooseSideRoom() {
    if (global.cityOfGold) {
        // Draws 1 to 14 and turns a 12 into 15. The idol room is thus left out of the city, and
        // the hoard takes its place with the same odds of one in fourteen.
        const int number = rand(1, HOARD - 1);
        return TEMPLE_SIDES[number == IDOL_ROOM ? HOARD : number];
    }
    return claimAltarRoom(12) ? ALTAR_ROOM.pick() : TEMPLE_SIDES[drawSideRoom(IDOL_ROOM - 1)];
}

const Pattern& chooseLanding() {
    // One landing in four gets the landing template. A 2 or 3 borrows the corridor of that number,
    // and a 4 borrows corridor 10.
    const int number = rand(1, 4);
    return number == 1 ? TEMPLE_LANDING.pick() : TEMPLE_CORRIDORS[number == 4 ? 10 : number];
}

const Pattern& scrRoomGen4(Plot& plot) {
    // Start, end and shop are settled before the code is looked at, since a start or end room also
    // carries a path code such as ROOM_DROP.
    if (plot.isStart) return TEMPLE_STARTS[plot.code == ROOM_DROP ? 2 : 1];
    if (plot.isEnd) return TEMPLE_END.pick();
    if (plot.isShop()) return chooseShop(plot);
    // One side room in four passes this line and is drawn as a corridor in the switch below.
    if (plot.code == ROOM_SIDE && !oneIn(4)) return chooseSideRoom();
    switch (plot.code) {
        case ROOM_SIDE:
        case ROOM_CORRIDOR: return TEMPLE_CORRIDORS.pick(1, global.cityOfGold ? 12 : 10);
        case ROOM_LANDING: return chooseLanding();
        case ROOM_FEATURE: return GEM_VAULT.pick();
        case ROOM_SPECIAL_FIRST: return SACRIFICE_PIT[1];
        case ROOM_SPECIAL_MIDDLE: return SACRIFICE_PIT[2];
        case ROOM_SPECIAL_LAST: return SACRIFICE_PIT[3];
        default: return TEMPLE_DROPS.pick();
    }
}

const Pattern* chooseChunk(char symbol) {
    switch (symbol) {
        case '8': return &TEMPLE_DOOR_CHUNK.pick();
        case '5': return &TEMPLE_GROUND_CHUNKS.pick();
        case '6': return &TEMPLE_AIR_CHUNKS.pick();
        case 'r': return &TEMPLE_LEDGE_CHUNKS.pick();
        default: return nullptr;
    }
}

void layTreasure(Cell cell) {
    // Each draw is made only if the one before failed, so reordering them would change the odds.
    // Gold bars remain in about 96 cases of 100: 119/120 x 79/80 x 59/60.
    if (oneIn(120)) {
        cell.put<oRubyBig>(8, 12);
    } else if (oneIn(80)) {
        cell.put<oSapphireBig>(8, 12);
    } else if (oneIn(60)) {
        cell.put<oEmeraldBig>(8, 12);
    } else {
        cell.putCentred<oGoldBars>();
    }
}

// The symbol marks the top left corner of 6 rows of 5 blocks. Each block is covered by the part of
// the face at its own offset: the ruby's, in row 4 and column 2, shows the part that starts at 32,
// 64.
void buildVault(Cell corner) {
    for (int row = 0; row < std::ssize(VAULT_GEMS); ++row) {
        for (int column = 0; column < std::ssize(VAULT_GEMS[row]); ++column) {
            const Cell cell = corner.moved(column, row);
            cell.put<oXocBlock>().treasure = VAULT_GEMS[row][column];
            const Rect part = Rect{0, 0, CELL - 1, CELL - 1}.moved(column * CELL, row * CELL);
            tiles().add(bgVaultFace, part, cell.x, cell.y, Depth::ON_TERRAIN);
        }
    }
}

// It waits inside two cells of false wall, until the idol is taken.
void buildTrapDoor(Cell cell) {
    cell.put<oDoor>();
    cell.put<oTempleFake>();
    cell.moved(0, 1).put<oTempleFake>();
}

void build(char symbol, Cell cell) {
    switch (symbol) {
        case '3':
            // Fills only a free cell, with lava or a temple block at even odds.
            if (cell.isFree()) spawn(oneInElse<oLava, 2, oTemple>(), cell.x, cell.y);
            break;
        case 'w': cell.put<oLava>(); break;
        case 'd': cell.put<oLush>(); break;
        case 'R':
            if (cell.isFree()) cell.put<oTemple>().treasure = "Big Ruby";
            break;
        case 'L': cell.put<oLadderOrange>(); break;
        case 'P': cell.put<oLadderTop>(); break;
        case '4':
            if (oneIn(4)) cell.put<oPushBlock>();
            break;
        case 'c': spawn(oneInElse<oChest, 2, oCrate>(), cell.x + 8, cell.y + 8); break;
        case 't': layTreasure(cell); break;
        case 'X': buildVault(cell); break;
        case ';':
            cell.putCentred<oDamsel>().makeFree();
            // The offset of 24 is one cell of 16 and a half, so the idol stands in the middle of
            // the next cell to the right of the damsel.
            cell.put<oGoldIdol>(24, 12);
            break;
        case 'B': cell.put<oTrapBlock>(); break;
        case 'C': cell.put<oCeilingTrap>(); break;
        case 'D': buildTrapDoor(cell); break;
        case '?': cell.put<oTombLord>(); break;
        case 'T': growTree(cell); break;
        default: break;
    }
}

}  // namespace

const Builder TEMPLE_BUILDER{
    .chooseTemplate = scrRoomGen4,
    .chooseChunk = chooseChunk,
    .build = build,
    .chooseBlock = chooseBlock,
    .chooseMaybeBlock = chooseMasonry,
    .rock = &kindOf<oTemple>(),
};

}  // namespace umberlok
