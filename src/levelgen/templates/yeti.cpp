/*
 * Draws the yeti caves' rooms and one chunk, parsed into sheets at program start. On a sheet with
 * a single drawing, pick() returns it without calling rand.
 */
#include "levelgen/templates/yeti.h"

namespace umberlok {

// Two full air chunks side by side seal it, and then it takes a bomb.
const Sheet YETI_END{R"(
    |          |
    |6    6    |
    |          |
    |          |
    |   8      |
    |          |
    |          |
    |1111111111|
)"};

// The six t in row 2 close the opening that row 1 leaves at columns 3 to 8.
const Sheet YETI_LARDER{R"(
    |11      11|
    |11tttttt11|
    |11      11|
    |122    221|
    |1   22   1|
    |1        1|
    |1ssssssss1|
    |1111111111|
)"};

// The first has no row of 1: its bottom row is t from edge to edge.
const Sheet YETI_CORRIDORS{R"(
    1 frozen lake        2 the crust
    |6    6    |         |6    6    |
    |          |         |          |
    |          |         |          |
    |          |         |          |
    |          |         |          |
    |          |         |  tttttt  |
    |          |         | 1ssssss1 |
    |tttttttttt|         |1111111111|
)"};

// Each column of i ends in a j, at row 2 in the two outer columns and at row 3 in the other eight.
const Sheet YETI_KING_ROOM{R"(
    |iiiiiiiiii|
    |jiiiiiiiij|
    | jjjjjjjj |
    |          |
    |          |
    |    Y     |
    |  yy  yy  |
    |1111111111|
)"};

// Both have a blank top row. In the second, the gap of row 2 and the t of rows 4 and 8 share
// columns 5 and 6.
const Sheet YETI_LANDINGS{R"(
    1 bed of nails       2 the igloo
    |          |         |          |
    |          |         |1111  1111|
    |1   11   1|         |112    211|
    |          |         |1   tt   1|
    | 111  111 |         |          |
    |          |         |          |
    | ssssssss |         |          |
    |1111111111|         |1111tt1111|
)"};

// Stands in for the cave's 9th.
const Sheet YETI_AIR_CHUNK{R"(
    |     |
    |  222|
    |  111|
)"};

}  // namespace umberlok
