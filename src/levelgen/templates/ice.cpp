/*
 * Holds the rooms and chunks of ice levels as text pictures. Each picture lies between pairs of
 * bars: a room has 8 rows of 10 characters, a ground or air chunk 3 rows of 5, and a float chunk 3
 * rows of 3. Pictures stand side by side, so one is followed down the rows and not along a line,
 * and a sheet may have more than one band of them. Blanks between a pair of bars are cells too, so
 * an edit must keep every row at its full width.
 */
#include "levelgen/templates/ice.h"

namespace umberlok {

// The first is the end room too.
const Sheet ICE_STARTS{R"(
    1 closed             2 with a way down
    |          |         |          |
    |          |         |          |
    |          |         |          |
    |          |         |          |
    |   8      |         |   8      |
    |          |         |          |
    |          |         |          |
    |1111111111|         |  1111111 |
)"};

// Eight rooms in two bands of four. The first is blank throughout. The ledges of room 2 climb
// towards the right and those of room 3 towards the left, while the geode's ring is closed on all
// sides round a hollow two cells wide and two high.
const Sheet ICE_SIDES{R"(
    1 the void           2 rising ledges      3 falling ledges     4 ice maze
    |          |         |          |         |          |         |iiij  jiii|
    |          |         |        11|         |111       |         |i        i|
    |          |         |         2|         |12        |         |i iiijii i|
    |          |         |     11   |         |   111    |         |j i    i  |
    |          |         |      2   |         |    2     |         |  i ii j i|
    |          |         |  11      |         |      11  |         |i j  i   i|
    |          |         |   2      |         |      21  |         |i     ii j|
    |          |         |11        |         |        11|         |iiij iiiii|

    5 crevasses          6 the gangway        7 the eyrie          8 the geode
    | jii jiij |         |          |         |   2112   |         |          |
    |  ii  ii  |         |       111|         |   1      |         |   2112   |
    |j ij  ji j|         |         1|         |   1111 f |         |  21ii12  |
    |i i    i i|         |11ff ff111|         |    12    |         |  1i  i1  |
    |i j ii   i|         |12      21|         |       f  |         |  1i  j1  |
    |i   ij j i|         |2        2|         |          |         |  21ii12  |
    |ij  i  iij|         |          |         |  f  f    |         |   2112   |
    |jii j jii |         |          |         |1        1|         |          |
)"};

// Everything stands in the two middle columns, with three blank rows between the upper pair and
// the lower. The rest of the last row is open, so there is a way down on either side.
const Sheet ICE_IDOL_ROOM{R"(
    |          |
    |    I     |
    |    cc    |
    |          |
    |          |
    |          |
    |    77    |
    |    11    |
)"};

// The last row is unbroken, so unlike the corridors this room has no gap to climb down from. The x
// is in the fifth column, directly above the raised step.
const Sheet ICE_ALTAR_ROOM{R"(
    |          |
    |          |
    |          |
    |          |
    |          |
    |    x     |
    | 22111122 |
    |1111111111|
)"};

// They serve as drops too: each has footing near both sides, and a gap in its last row to climb down from.
const Sheet ICE_CORRIDORS{R"(
    1 archipelago        2 left cliff         3 right cliff        4 ice bands          5 the saddle
    |          |         |11        |         |        11|         |          |         |          |
    |          |         |112       |         |       211|         |          |         |  6       |
    |  11      |         |1111   11 |         | 11   1111|         |jiiij  jii|         |          |
    |   2   11 |         |12     2  |         |  2 1   21|         |          |         |          |
    |        2 |         |          |         |          |         |  jiiiij  |         |1       11|
    |    11    |         |          |         |          |         |          |         |          |
    |    22    |         |   111    |         |      11  |         |          |         |    11    |
    |111    111|         |11  21  11|         |1111   211|         |iiii  iiii|         |11   2 111|

    6 the skerries       7 drifting floes     8 loose planks       9 thin ice
    |          |         |          |         |          |         |          |
    |    6     |         |          |         |          |         |    11    |
    |  2       |         | 11    11 |         |11      11|         |   2112   |
    | 11       |         |          |         |    11    |         |          |
    |          |         |          |         |    22    |         | 11    11 |
    |          |         |F  F  F   |         |          |         |          |
    | 11       |         |          |         |          |         |          |
    | 21 11 111|         |         1|         |11 fff 111|         |1 1cccc1 1|
)"};

// Every landing, and any other room that draws no template.
const Sheet ICE_ISLAND{R"(
    |          |
    |          |
    |          |
    |   5      |
    |          |
    |          |
    |  1111111 |
    | 1111112  |
)"};

// The two blocks are mirror images, but the M is not mirrored with them: in both rooms it stands
// above the leftmost column of the gap three cells wide, which is column 6 in the first and column
// 3 in the second. Keep that in mind when moving either.
const Sheet MOAI_ROOMS{R"(
    1 facing left        2 facing right
    |          |         |          |
    |     M    |         |  M       |
    |          |         |          |
    |          |         |          |
    | 2111   2 |         | 2   1112 |
    | 2111mmm2 |         | 2mmm1112 |
    |  111111  |         |  111111  |
    |          |         |          |
)"};

// The three rooms join into one craft. The rows of A and B run off the bow's right edge, cross the
// middle and go on into the stern, and the E in every second column keeps its step across the
// borders. A change to one of these rows must be matched in the neighbouring room. The middle
// meets itself at both edges, so it can also be repeated without a break.
const Sheet ALIEN_CRAFT{R"(
    1 bow                2 middle             3 stern
    |          |         |          |         |     22221|
    |   DAAAAAA|         |AAAAAAAAAA|         |AAAAAAAAA1|
    | iiiE E E |         |E E E E E |         |E E Et2211|
    | iG       |         |          |         |      X 11|
    | C        |         |          |         |        T1|
    |          |         |          |         |    22ii11|
    |  BBBBBBBB|         |BBBBBBBBBB|         |BBBbbbbbbb|
    |          |         |          |         |    222221|
)"};

// Fifteen chunks, eight in the first band and seven in the second. Several are one pattern moved
// about: the full row at three heights, then pairs and steps at the left, middle and right. The
// low step three cells wide runs over the band's end, with its right-hand form at the head of the
// second band.
const Sheet ICE_GROUND_CHUNKS{R"(
    |11111|   |     |   |     |   |     |   |     |   |     |   |     |   |     |
    |     |   |11111|   |     |   |2 2  |   | 2 2 |   |  2 2|   |222  |   | 222 |
    |     |   |     |   |11111|   |1 1  |   | 1 1 |   |  1 1|   |111  |   | 111 |

    |     |   |111  |   | 111 |   |  111|   |     |   |     |   |     |
    |  222|   |222  |   | 222 |   |  222|   | 222 |   |2 1  |   |  1 2|
    |  111|   |     |   |     |   |     |   |21112|   |  11 |   | 11  |
)"};

// The first three are one slab at three heights, with its row of 2 beneath wherever the chunk has
// a row left for it. The fourth is a column that fills all three rows.
const Sheet ICE_AIR_CHUNKS{R"(
    |     |   |     |   |11111|   | jij |
    |     |   |11111|   |22222|   | jij |
    |11111|   |22222|   |     |   | jij |
)"};

// Twelve chunks: four shapes, each in the top, middle and bottom row. The gaps between chunks are
// as wide as the chunks themselves, so count the bars in pairs to see which blanks belong to a
// picture. The single f and the single i stand in the third column in the top row, but in the
// second column in the other two.
const Sheet FLOAT_CHUNKS{R"(
    | ff|   |   |   |   |   |  f|   |   |   |   |   | ji|   |   |   |   |   |  i|   |   |   |   |
    |   |   | ff|   |   |   |   |   | f |   |   |   |   |   | ji|   |   |   |   |   | i |   |   |
    |   |   |   |   | ff|   |   |   |   |   | f |   |   |   |   |   | ji|   |   |   |   |   | i |
)"};

}  // namespace umberlok
