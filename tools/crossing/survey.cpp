/*
 * Judges whether the goals of the current level can be reached from its entrance, and draws the
 * level as text. surveyLevel reduces the room to a Terrain and asks findWay about each goal, first
 * without supplies and then with the allowance. drawReach marks the same goals but uses a single
 * Reach, so it shows what is within reach before anything is pushed or blown up. Both read global
 * and the instances in the room, so the level must have been generated first.
 */
#include "crossing/survey.h"

#include <algorithm>

#include "core/common.h"
#include "crossing/reach.h"
#include "crossing/search.h"
#include "levelgen/grid.h"
#include "world/doors.h"
#include "world/items/equipment.h"
#include "world/terrain/scenery.h"

namespace umberlok::crossing {
namespace {

Supplies allowance() {
    // The first case that applies wins; allowances do not add up.
    if (global.alienCraft || exists<oMoai>()) return {.bombs = 4, .ropes = 4};
    if (global.cityOfGold) return {.bombs = 2, .ropes = 1};  // for the vault
    if (global.yetiLair) return {.bombs = 1};                // for an end room that has frozen shut
    return {};
}

// The exit, and a place in front of the goods of each shop.
std::vector<Spot> goals() {
    std::vector<Spot> spots{spotAt(global.exitX, global.exitY)};
    const auto* ankh = first<oAnkh>();
    for (int column = 0; column < GRID_COLUMNS; ++column) {
        for (int row = 0; row < GRID_ROWS; ++row) {
            const RoomCode code = global.roomPath[column][row];
            if (code != ROOM_SHOP_RIGHT && code != ROOM_SHOP_LEFT) continue;
            const bool sellsAnkh = ankh && scrGetRoomX(ankh->x) == column && scrGetRoomY(ankh->y) == row;
            // Rooms are 10 cells wide and 8 high, so a shop in column 2, row 1 gets (26, 15).
            spots.push_back(sellsAnkh ? spotAt(ankh->x, ankh->y) : Spot{column * 10 + 6, row * 8 + 7});
        }
    }
    return spots;
}

char symbolOf(const Terrain& terrain, const Reach& reach, Spot spot) {
    // The first match wins. Blocks and trunks are solid too, so they must come before SOLID, or
    // they would show as '#'.
    constexpr std::pair<Content, char> SYMBOLS[]{{PUSHABLE, 'P'}, {TRUNK, 'T'}, {SOLID, '#'}, {SPIKES, '^'},
                                                 {LADDER, 'L'},   {LAVA, '~'},  {WATER, 'w'}, {PLATFORM, '-'}};
    for (const auto& [content, symbol] : SYMBOLS) {
        if (terrain.holds(spot, content)) return symbol;
    }
    return reach.includes(spot) ? '.' : ' ';
}

}  // namespace

Passage surveyLevel() {
    if (global.levelType == LEVEL_BOSS) return Passage::Free;  // its exit opens when the boss is dead
    const auto* entrance = firstExactly<oEntrance>();
    if (!entrance) return Passage::Blocked;

    const Terrain terrain = Terrain::ofCurrentRoom();
    const Spot start = spotAt(entrance->x, entrance->y);
    Passage passage = Passage::Free;
    for (const Spot goal : goals()) {
        if (findWay(terrain, start, goal)) continue;
        // Each goal gets the whole allowance afresh, and a single goal out of reach settles the
        // answer.
        if (!findWay(terrain, start, goal, allowance())) return Passage::Blocked;
        passage = Passage::NeedsSupplies;
    }
    return passage;
}

std::string drawReach() {
    const auto* entrance = firstExactly<oEntrance>();
    if (!entrance) return "There is no entrance.\n";
    const Terrain terrain = Terrain::ofCurrentRoom();
    const Reach reach(terrain, spotAt(entrance->x, entrance->y));
    const std::vector<Spot> wanted = goals();
    std::string text;
    // Any spot outside the room holds ABYSS, which ends each row and then the whole drawing.
    for (Spot spot; !terrain.holds(spot, ABYSS); spot = {0, spot.y + 1}) {
        for (; !terrain.holds(spot, ABYSS); ++spot.x) {
            text += std::ranges::count(wanted, spot) > 0 ? 'X' : symbolOf(terrain, reach, spot);
        }
        text += '\n';
    }
    return text;
}

}  // namespace umberlok::crossing
