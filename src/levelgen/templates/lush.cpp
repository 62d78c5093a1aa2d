/*
 * Turns drawings of the lush rooms, lakes and chunks into Sheet objects, built once at program
 * start. The rows of a sheet are views into its string literal, which lives as long as the
 * program. A pattern is known by its place alone, so a drawing put in the middle renumbers those
 * after it. The include brings more than the type: without its extern declarations these constants
 * would be private to one source file and the linker would not find them. Initializers at
 * namespace scope in other source files must not read a sheet, as it might not be built yet.
 */
#include "levelgen/templates/lush.h"

namespace umberlok {

// The last two are the first two with a way down. The market starts with them too.
const Sheet LUSH_STARTS{R"(
    1 loose canopy       2 thick canopy       3 loose canopy       4 thick canopy
    |6    6    |         |1111111111|         |6    6    |         |1111111111|
    |          |         |2222222222|         |          |         |2222222222|
    |          |         |          |         |          |         |          |
    |          |         |          |         |          |         |          |
    |   8      |         |   8      |         |   8      |         |   8      |
    |          |         |          |         |          |         |          |
    |          |         |          |         |          |         |          |
    |1111111111|         |1111111111|         |2 2111112 |         |2 2111112 |
)"};

// The first two are open at the top. The market ends with the other two.
const Sheet LUSH_ENDS{R"(
    1 two vines          2 the bough          3 loose canopy       4 thick canopy
    |          |         |          |         |6    6    |         |1111111111|
    |          |         |          |         |          |         |2222222222|
    |11      11|         |      111 |         |          |         |          |
    | L      L |         |11      L |         |          |         |          |
    | L 8    L |         |  8     L |         |  8       |         |  8       |
    |          |         |        L |         |          |         |          |
    |          |         |          |         |          |         |          |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|
)"};

// Seven patterns in two bands. The lines without bars between the bands make the constructor go on
// at the index it has reached, 4, so the clearing becomes number 5 and the hanging pond number 7.
// All seven end in a full row of 1, so none has a way down. The 2nd, 3rd and 6th have a full top
// row as well, which leaves them open at the left and right edges only.
const Sheet LUSH_SIDES{R"(
    1 thorn grove        2 the cistern        3 vine curtain       4 floating ruin
    |2        2|         |1111111111|         |1111111111|         |  rtrrtr  |
    |          |         |12      21|         |V    V    |         |  r    r  |
    |          |         |          |         |          |         | rttttttr |
    |          |         |11wwwwww11|         |          |         |  V       |
    |          |         |11wwwwww11|         |          |         |          |
    |          |         |113w33w311|         |          |         |          |
    | 7T7ss7T7 |         |1113ww3111|         |1s7s11s7s1|         |          |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|

    5 the clearing       6 root cellar        7 hanging pond
    |6       21|         |1111111111|         |          |
    |         2|         |1222  2221|         | 1wwww1   |
    |          |         |11      11|         | 13ww31   |
    |          |         |    11    |         |  1111    |
    |5    5    |         |1121111211|         |   L      |
    |          |         |1        1|         |   L    T |
    |          |         |1 771177 1|         |       111|
    |1111111111|         |1111111111|         |1111111111|
)"};

const Sheet LUSH_IDOL_ROOM{R"(
    | 1      1 |
    |    I     |
    | 1BBBBBB1 |
    |11      11|
    |11wwwwww11|
    |11wwwwww11|
    |113wwww311|
    |1111111111|
)"};

// Two blank columns, 4 and 7, run from row 3 to row 7 and cross the long row 5, which has a 4 at
// both ends. They are the blank cells that join row 5 to the C above it and to the space over the
// floor, so closing both in row 4 would shut the C in behind t cells. Apart from the C in column
// 5, the halves mirror each other.
const Sheet CRYSTAL_SKULL_ROOM{R"(
    |tttttttttt|
    |tttttttttt|
    |ttp C  ptt|
    |ttt tt ttt|
    |4        4|
    |ttt tt ttt|
    |ttp    ptt|
    |1111111111|
)"};

// The last stands in for the 6th.
const Sheet LUSH_CORRIDORS{R"(
    1 undergrowth        2 vine swing         3 the pond           4 ruined arch
    |6    6    |         |1111111111|         |1122222211|         |          |
    |          |         |  V       |         |12      21|         |  rttttr  |
    |          |         |          |         |          |         |  t    r  |
    |          |         |          |         |          |         | rtr  ttr |
    |   5      |         |          |         |          |         |          |
    |  1     1 |         |          |         |  1wwww1  |         |          |
    |          |         | 11ssss11 |         | 11w33w11 |         |  r tt r  |
    |1111111111|         |1111111111|         |1111111111|         |11rttttr11|

    5 canopy walk        6 lone tree          7 the sump           8 the overhang
    |1111111111|         |11      11|         |1111111111|         |1111111111|
    | L      L |         |1        1|         |12  11  21|         |1111122   |
    | L      L |         |          |         |    11    |         |11        |
    | L 1111 L |         |          |         |    11    |         |11111  11 |
    | L      L |         |          |         |    11    |         | L2    L  |
    | L  22  L |         |          |         |  1w11w1  |         | L     L  |
    |   7117   |         |  2 T  2  |         | 11wwww11 |         |    22    |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|

    9 terraces           10 the thicket       11 twin trees
    |     6    |         |1111111111|         |2        2|
    |11        |         |V    V    |         |          |
    |12        |         |          |         |          |
    |          |         |          |         |          |
    |    111   |         |          |         |          |
    |  11      |         |          |         |          |
    |     7 22 |         | 21 77 12 |         |  T 77 T  |
    |1111111111|         |1111111111|         |1111111111|
)"};

// The market has them too, so they hold only what its legend knows.
const Sheet LUSH_LANDINGS{R"(
    1 vine drop          2 plunge pool        3 treetop            4 vine roof
    |          |         |          |         |          |         |          |
    |          |         |          |         |          |         |          |
    |111    111|         |11      11|         | 11    11 |         |  11111   |
    | L      L |         |2        2|         | L      L |         |1 V     11|
    | L 1111 L |         |          |         | L      L |         |          |
    |          |         |  1wwww1  |         |          |         |          |
    |          |         | 11wwww11 |         |   1T 1   |         |          |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|

    5 brambles           6 mossy steps        7 three boughs
    |          |         |          |         |          |
    |          |         |1111      |         |          |
    |11  11  11|         |22     111|         |11  11  11|
    |          |         |    11  22|         |          |
    |  11  11  |         |          |         |   5      |
    |          |         | 11       |         |  1     1 |
    |   ssss   |         |     211  |         |          |
    |1111111111|         |1111111111|         |1111111111|
)"};

// All but the last are open at the top.
const Sheet LUSH_DROPS{R"(
    1 vine shaft         2 the spring         3 the fork
    |          |         |          |         |          |
    |          |         |          |         |          |
    |11 1111 11|         |11     111|         | 11    11 |
    |   L  L   |         |    11    |         | L  11  L |
    |   L  L   |         |          |         | L      L |
    |   L  L   |         |          |         |          |
    |          |         | 1www1    |         |    22    |
    |1111  1111|         |1111111  1|         |1  1111  1|

    4 roots              5 thorn lips         6 the sinkhole
    |          |         |          |         |1111111111|
    |111       |         |          |         |  V       |
    |12    1111|         |1   11   1|         |          |
    |   11  L  |         |11      11|         |          |
    |       L  |         |   1  1   |         |          |
    |          |         |          |         |          |
    | 1        |         |  s    s  |         | 2      2 |
    |111  11111|         |1111  1111|         |111   1111|
)"};

// The first five are open at the top. The stones at their sides lead onto the exit's island when spear traps wall it
// in.
const Sheet LAKE_SURFACES{R"(
    1 stepping stones    2 the raft           3 drowned gate       4 the reef
    |          |         |          |         |          |         |          |
    |          |         |          |         |   r  r   |         |          |
    |  1   1   |         |  111111  |         |  rttttr  |         |          |
    |vwvwwwvwwv|         |vww,vv,wwv|         |vwwvwwvwwv|         |vwwwwwwwwv|
    |ww,www,www|         |wwww,,wwww|         |wwwvwwvwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |www,ww,www|         |ww,vv,wwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |w,vvvv,w,w|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |ww,,w,wwww|

    5 the grotto         6 trailing vines     7 the plunge         8 dry shelf
    |          |         | 11111111 |         | 11111111 |         | 11111111 |
    |   2112   |         | L  L   L |         | 21111112 |         | 12    21 |
    |  11  11  |         | L      L |         |   2112   |         |   1111   |
    |vwvwwwwvwv|         |vwwwwwwwwv|         |vwww,,wwwv|         |vwwv,,vwwv|
    |wwv,ww,vww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |w,vwwwwv,w|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwww,,wwww|         |wwwwwwwwww|         |ww,vww,vww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
)"};

// Eight patterns in two bands, made of w, v and commas alone. Rows 1 to 3 are w from edge to edge
// in all of them, so whatever pattern is set above meets the same open rows and the two can be
// chosen independently. Do not count on a closed bottom row: the deep is w throughout, and the
// trench and the wreck have w in row 8 too, the trench in columns 5 and 6.
const Sheet LAKE_BOTTOMS{R"(
    1 the deep           2 silt               3 the seamount       4 sunken arch
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |ww,vvvv,ww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwww,,wwww|         |wwvwwwwvww|
    |wwwwwwwwww|         |wwwwwwwwww|         |www,vv,www|         |wwwwwwwwww|
    |wwwwwwwwww|         |,ww,,ww,w,|         |ww,vvvv,ww|         |ww,wwww,ww|
    |wwwwwwwwww|         |v,,vv,,v,v|         |,,vvvvvv,,|         |,vvv,,vvv,|

    5 the trench         6 the wreck          7 pillars            8 the burrow
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|         |wwwwwwwwww|
    |wwwwwwwwww|         |wwwwwwwwww|         |w,wwwww,ww|         |wwwwwwwwww|
    |,wwwwwwww,|         |wvwwwwwwww|         |wvww,wwvww|         |wwwwwwwwww|
    |v,wwwwww,v|         |wvvv,wvvvw|         |wvwwvwwvww|         |w,vvvvvvww|
    |vv,wwww,vv|         |wwvwwwwvww|         |wvwwvwwvww|         |wwwwwwwv,w|
    |vvv,ww,vvv|         |ww,vvvv,ww|         |,v,,v,,v,,|         |vvvvvvvvv,|
)"};

// The rows of w and v begin at row 4, as they do in all of LAKE_SURFACES, so the level is the same
// beside any of those. The ledge in row 3 leaves columns 1 and 10 blank, and row 4 has w in the
// two outer columns at each end, so there is a way up from the w on both sides. The 9 in column 6
// has a 1 under it, not one of the ledge's outer 2.
const Sheet LAKE_END_ROOM{R"(
    |          |
    |     9    |
    | 22111122 |
    |wwvvvvvvww|
    |wwwwwwwwww|
    |wwwwwwwwww|
    |wwwwwwwwww|
    |wwwwwwwwww|
)"};

// The J is at row 5, column 4, and the rest of rows 1 to 7 is w, so no other symbol crowds it. The
// bottom row is commas from edge to edge, with no w in it, unlike some of LAKE_BOTTOMS.
const Sheet GIANT_FISH_ROOM{R"(
    |wwwwwwwwww|
    |wwwwwwwwww|
    |wwwwwwwwww|
    |wwwwwwwwww|
    |wwwJwwwwww|
    |wwwwwwwwww|
    |wwwwwwwwww|
    |,,,,,,,,,,|
)"};

// The rows hold 1, 3 and 5 cells, so there is a step of one cell at a time up to the 9 from either
// side. With its corner on the 8 that LUSH_STARTS has at row 5, column 4, the chunk fills rows 5
// to 7 and columns 4 to 8. In the last two starts the five 1 of the bottom row lie exactly under
// it, and the holes are left to its sides.
const Sheet LUSH_DOOR_CHUNK{R"(
    |  9  |
    | 111 |
    |11111|
)"};

// The T moves from column 2 to 3 to 4, and in each pattern it has a blank on both sides, so no 2
// touches it. The two blank rows have to be drawn: the constructor adds rows in the order it meets
// them, and without those the T would end up in row 1.
const Sheet TREE_CHUNKS{R"(
    |     |   |     |   |     |
    |     |   |     |   |     |
    | T 22|   |2 T 2|   |22 T |
)"};

// The upper surface is in row 3 in the first and in row 2 in the second, one cell higher. A room
// that takes either at random has to be passable with both heights.
const Sheet LUSH_LEDGE_CHUNKS{R"(
    |     |   |     |
    |     |   |22222|
    |22222|   |11111|
)"};

// The market takes the 5th in place of the 4th.
const Sheet LUSH_AIR_CHUNKS{R"(
    |11112|   |21111|   |22222|   |11111|   |11111|
    |2222 |   | 2222|   |     |   |21112|   |21112|
    |     |   |     |   |     |   |     |   | 212 |
)"};

// Four rows, one more than the other chunks here. Each column of L starts in row 1 and runs down
// unbroken, so what hangs stays joined to its top. In the first pattern columns 1, 3 and 5 are
// four, two and three cells long; the second is its mirror image. The third has two columns alone,
// 2 and 4, of three and four cells.
const Sheet VINE_CHUNKS{R"(
    |L L L|   |L L L|   | L L |
    |L L L|   |L L L|   | L L |
    |L   L|   |L   L|   | L L |
    |L    |   |    L|   |   L |
)"};

}  // namespace umberlok
