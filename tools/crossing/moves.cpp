/*
 * Holds the table of moves that take a player from one column to another, each drawn as a small
 * picture. The Move constructor turns a drawing into offsets from the player's cell, so that
 * whoever tries a move can add them to any spot or mirror them. The table is built on the first
 * call of moves() and lives until the program ends, so the span stays valid.
 */
#include "crossing/moves.h"

#include "levelgen/templates/sheet.h"

namespace umberlok::crossing {
namespace {

// Lists the cells whose symbol is among those given, row by row from the top, less the origin. As
// y grows downwards, a cell above the player gets a negative y: in "hop up" the end becomes (1,
// -1).
std::vector<Spot> spotsOf(std::string_view symbols, const Pattern& pattern, Spot origin = {}) {
    std::vector<Spot> spots;
    for (int y = 0; y < std::ssize(pattern); ++y) {
        for (int x = 0; x < std::ssize(pattern[y]); ++x) {
            if (symbols.find(pattern[y][x]) != symbols.npos) spots.push_back({x - origin.x, y - origin.y});
        }
    }
    return spots;
}

}  // namespace

Move::Move(std::string_view name, int stances, Gait gait, int fallAfter, std::string_view drawing)
    : name(name), stances(stances), gait(gait), fallAfter(fallAfter) {
    const Pattern pattern = Sheet(drawing)[1];
    // The player comes first because the other spots are measured from it. A drawing without @ or
    // * makes at(0) throw.
    const Spot player = spotsOf("@", pattern).at(0);
    end = spotsOf("*", pattern, player).at(0);
    // A blank in a drawing lands in neither list, so its cell may hold anything.
    open = spotsOf(".*", pattern, player);
    solid = spotsOf("#", pattern, player);
}

std::span<const Move> moves() {
    // The last number is what remains of the fall. "walk off" ends 2 rows down and leaves 7 - 2 =
    // 5 cells, "run off" ends 3 rows down and leaves 4. With 0, the end itself must offer a
    // footing or a hold, unless the player drops into water.
    static const Move MOVES[] = {
        {"step", STANDING | SWIMMING, Gait::Walk, SAFE_FALL, R"(
            |@*|)"},
        {"step off a ladder", CLIMBING, Gait::Walk, SAFE_FALL - 2, R"(
            |..|
            |@*|)"},
        {"hang from the edge and let go", STANDING, Gait::Crawl, SAFE_FALL, R"(
            |@.|
            |#*|)"},
        {"walk off", STANDING, Gait::Walk, SAFE_FALL - 2, R"(
            |@..|
            |#..|
            | .*|)"},
        {"run off", STANDING, Gait::Run, SAFE_FALL - 3, R"(
            |@...|
            |#...|
            |  ..|
            |  .*|)"},
        {"run far off", STANDING, Gait::Run, SAFE_FALL - 4, R"(
            |@... |
            |#....|
            |  ...|
            |  ...|
            |   .*|)"},
        {"hop up", STANDING | CLIMBING | SWIMMING, Gait::Walk, SAFE_FALL - 1, R"(
            |.*|
            |@ |)"},
        {"jump a gap of 1", STANDING | CLIMBING, Gait::Walk, 5, R"(
            |...|
            |@.*|)"},
        {"jump a gap of 2", STANDING | CLIMBING, Gait::Walk, 5, R"(
            |....|
            |@..*|)"},
        {"jump up over a gap of 1", STANDING | CLIMBING, Gait::Walk, 6, R"(
            |...|
            |..*|
            |@. |)"},
        {"jump up over a gap of 2", STANDING, Gait::Walk, 6, R"(
            |....|
            |...*|
            |@.. |)"},
        {"run and jump a gap of 3", STANDING, Gait::Run, 5, R"(
            | ....|
            |.....|
            |@...*|)"},
        {"run and jump a gap of 4", STANDING, Gait::Run, 5, R"(
            | .....|
            |......|
            |@....*|)"},
        {"run and jump up over a gap of 2", STANDING, Gait::Run, 0, R"(
            | ...|
            |...*|
            |@..#|)"},
        {"run and jump up over a gap of 3", STANDING, Gait::Run, 0, R"(
            | ....|
            |....*|
            |@...#|)"},
        {"run and jump up over a gap of 4", STANDING, Gait::Run, 0, R"(
            | .....|
            |.....*|
            |@....#|)"},
        {"grab a ledge", STANDING | CLIMBING | SWIMMING, Gait::Walk, 0, R"(
            |.*|
            |.#|
            |@ |)"},
        {"grab a ledge over a gap of 1", STANDING, Gait::Walk, 0, R"(
            |..*|
            |..#|
            |@. |)"},
        {"grab a ledge over a gap of 2", STANDING, Gait::Walk, 0, R"(
            |...*|
            |...#|
            |@.. |)"},
        {"run and grab a ledge over a gap of 3", STANDING, Gait::Run, 0, R"(
            |....*|
            |....#|
            |@... |)"},
    };
    return MOVES;
}

}  // namespace umberlok::crossing
