/*
 * Holds the temple's rooms and chunks as drawings, which the Sheet constructor parses at program
 * start into patterns numbered from 1. Rooms have ten columns and eight rows, chunks three rows
 * and four or five columns. The constructor does not check this, so a row with a cell too few
 * passes unnoticed until the cells are read. The order is part of the data: a drawing added in the
 * middle shifts the numbers after it, and one added at the end changes which are the last two or
 * three that the notes here set apart.
 */
#include "levelgen/templates/temple.h"

namespace umberlok {

// The two differ in row 8 alone: full in the first, blank from column 2 to 9 in the second. A
// chunk of 5 x 3 with its corner on the 8, at row 5 and column 4, fills columns 4 to 8 down to row
// 7. That leaves columns 2, 3 and 9 as clear ways down in the second.
const Sheet TEMPLE_STARTS{R"(
    1 closed             2 with a way down
    |          |         |          |
    |          |         |          |
    |          |         |          |
    |          |         |          |
    |   8      |         |   8      |
    |          |         |          |
    |          |         |          |
    |1111111111|         |2        2|
)"};

// The 8 is at the same row and column as in TEMPLE_STARTS, but row 8 is blank here, so the room
// has no floor of its own. What is put at the 8 is the one place to stand, which is why the
// corridors need their perches. A row of 1 added here would take that leap away.
const Sheet TEMPLE_END{R"(
    |          |
    |          |
    |          |
    |          |
    |   8      |
    |          |
    |          |
    |          |
)"};

// The 12th is the idol room. Only the city of gold has the last three.
const Sheet TEMPLE_SIDES{R"(
    1 left bastion       2 right bastion      3 rising stair       4 falling stair      5 rising passage
    |11111     |         |     11111|         |          |         |          |         |1111111111|
    |111112    |         |    211111|         |        21|         |12        |         |1111112   |
    |11  1     |         |     11221|         |       211|         |1112      |         |11112     |
    |11111     |         |     11111|         |     21111|         |11112     |         |112     11|
    |111115    |         |5    11111|         |    211  1|         |1   112   |         |1     1111|
    |12211     |         |     1  11|         |  21111111|         |11111112  |         |    111121|
    |11111     |         |     11111|         | 211122111|         |112211112 |         |  11111111|
    |1111111111|         |1111111111|         |1111111111|         |1111111111|         |1111111111|

    6 falling passage    7 the mask           8 the colonnade      9 the crucible       10 the garden
    |1111111111|         |1111111111|         |          |         |11      11|         |11      11|
    |   2111111|         |1   11   1|         |1111  1111|         |1        1|         |1        1|
    |      2111|         |1 1    1 1|         | 1      1 |         |    11    |         |          |
    |11     211|         |1   22   1|         | 1 2112 1 |         |          |         |          |
    |1111     1|         |11  11  11|         |          |         |11wwwwww11|         |          |
    |121111    |         |          |         |11 1  1 11|         |113wwww311|         |  T    T  |
    |11111111  |         | 1 1111 1 |         |   1  1   |         |1113ww3111|         |1dddddddd1|
    |1111111111|         |1111111111|         |1111111111|         |1111111111|         |1111111111|

    11 the oubliette     12 the idol's hall   13 long gallery      14 the coil          15 the hoard
    |          |         |11CCCCCC11|         |1111111111|         |1111111111|         |1111111111|
    |   1111   |         |11      11|         |  tt tt  1|         |1ttt ttt  |         |1c11cc11c1|
    |          |         |11      11|         |11111111 1|         |1 11111111|         |1111111111|
    |1111  1111|         |1D      D1|         |1 tt ttt 1|         |1 1c ttt 1|         |1111111111|
    |11112 1111|         |1        1|         |1 11111111|         |1 111111 1|         |111c11c111|
    |1111 21111|         |          |         |1  tt ttc1|         |1  ttt   1|         |1111111111|
    |11      11|         |    I     |         |1111111111|         |1111111111|         |1111111111|
    |1111111111|         |1111111111|         |1111111111|         |1111111111|         |1111111111|
)"};

// Each has a perch at both sides, to leap from to the end room's pedestal. Only the city of gold has the last two.
const Sheet TEMPLE_CORRIDORS{R"(
    1 the buttress       2 left gallery       3 right gallery      4 the nave
    |1111122   |         |          |         |          |         |1111111111|
    |11  r     |         |     r   1|         | r        |         |11 r    11|
    |          |         |          |         |          |         |          |
    |          |         |1         |         |         1|         |          |
    |          |         |11        |         |        11|         |          |
    |1        1|         |   1111  1|         |1  1111   |         |1        1|
    |    22    |         |          |         |          |         |   2112   |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|

    5 two pulpits        6 the underpass      7 the vestry         8 two storeys
    |  111111  |         |  111111  |         |1111111111|         |  22  22  |
    |   r      |         |  111111  |         |1 r   1111|         |          |
    | L      L |         | L111111L |         |       1  |         |    L     |
    |1P1    1P1|         |1P111111P1|         |      11  |         |1111P11111|
    | L      L |         | L111111L |         |          |         |112 L  211|
    | L      L |         | L      L |         |1        1|         |    L     |
    | L  22  L |         | L      L |         |   1  1   |         |    L     |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|

    9 the crawlway       10 the font          11 the crypt         12 the throne
    |1111111111|         |          |         |  111111  |         |  111111  |
    |4        4|         |          |         |  21  12  |         |          |
    |1112  2111|         | L      L |         |          |         |    ?     |
    |  111111  |         |1P1 11 1P1|         |1L      L1|         |1 L    L 1|
    |  112211  |         | L1    1L |         |1P111111P1|         |11P1111P11|
    |1        1|         | L      L |         | L  ?   L |         |  L    L  |
    |          |         | L13ww31L |         | L      L |         |  L    L  |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|
)"};

// The other landings are corridors that are open at the top.
const Sheet TEMPLE_LANDING{R"(
    |          |
    |     r    |
    |          |
    | 11       |
    |          |
    |1        1|
    |    11    |
    |1111111111|
)"};

// All are open at the top. Spear traps on a chunk in row 1 can reach the ceiling, so here and in the landings no such
// chunk lies under both of the middle columns, where the hole above is.
const Sheet TEMPLE_DROPS{R"(
    1 the keystone       2 two drains         3 fallen floor       4 the cage
    |          |         |          |         |6         |         |          |
    |          |         |          |         |          |         |    L     |
    |111    111|         | 1      1 |         |          |         | 111P1111 |
    |    11    |         | 111  111 |         | L      L |         | 1  L   1 |
    |          |         |          |         | P111111P |         | 11 L  11 |
    |          |         |          |         | L 6    L |         |    L     |
    |  4    4  |         |  4    4  |         | L      L |         |    L     |
    |1111  1111|         |111 11 111|         |1        1|         |1111L 1111|

    5 hanging pyramid    6 broken lintel      7 the back stair     8 two plinths
    |          |         |          |         |          |         |          |
    |          |         |     6    |         |6         |         |6         |
    | 11111111 |         |          |         |          |         |          |
    |  211112  |         |11        |         |        11|         |       11 |
    |   2112   |         |   11  111|         |     11   |         |11 1  1   |
    |          |         |          |         |11        |         |          |
    |          |         |          |         |          |         |          |
    |1111  1111|         |1111  1111|         |1111  1111|         |1111  1111|
)"};

// The X at row 2, column 3 is the one symbol above the floor; rows 3 to 7 are blank, so nothing
// drawn here leads up to it.
const Sheet GEM_VAULT{R"(
    |          |
    |  X       |
    |          |
    |          |
    |          |
    |          |
    |          |
    |1111111111|
)"};

// Three rooms for one column, numbered from the top down, so they are taken by number: pick()
// could return any of the three. The four B in row 8 of the top cover columns 4 to 7, the same
// columns that are blank in the shaft and in the first three rows of the bottom. Moving one means
// moving all. The shaft's eight rows are alike, so it joins on to itself when repeated. The ; of
// the top is in column 5, right over a B, between steps that rise from both sides to row 5.
const Sheet SACRIFICE_PIT{R"(
    1 top                2 shaft              3 bottom
    |          |         |112    211|         |112    211|
    |          |         |112    211|         |112    211|
    |          |         |112    211|         |112    211|
    |          |         |112    211|         |113wwww311|
    |   1  1   |         |112    211|         |113wwww311|
    |  11  11  |         |112    211|         |113wwww311|
    | 111; 111 |         |112    211|         |11RRRRRR11|
    |111BBBB111|         |112    211|         |1111111111|
)"};

// The 9 stands in the middle, over the three 1, with a 2 at both ends of each row below. Unlike
// the lush one it has no steps: rows 2 and 3 are equally wide, so its sides go straight up.
const Sheet TEMPLE_DOOR_CHUNK{R"(
    |  9  |
    |21112|
    |21112|
)"};

// Eight patterns, counted from the left as there are no captions. The 3rd and 4th mirror each
// other, and so do the 6th and 7th. The 5th fills rows 1 and 2 and leaves row 3 blank, so it does
// not reach the ground below. The last is blank throughout, yet it needs its bars and spaces: they
// make it a pattern, and so one of the choices.
const Sheet TEMPLE_GROUND_CHUNKS{R"(
    |     |   |     |   |111  |   |  111|   |21112|   |   22|   |22   |   |     |
    | 222 |   | 2 2 |   |1111 |   | 1111|   |22222|   |   11|   |11   |   |     |
    |21112|   |21212|   |11111|   |11111|   |     |   |   11|   |11   |   |     |
)"};

// Ten patterns: the first five fill cells of row 1, the others start at row 2. The 3rd and 5th
// mirror each other, and so do the 9th and 10th. The width of five matters to TEMPLE_DROPS, where
// a 6 in column 1 of row 1 marks such a chunk: it covers columns 1 to 5 and leaves column 6, the
// second of the middle columns, clear under the hole. A sixth column would close that way.
const Sheet TEMPLE_AIR_CHUNKS{R"(
    |11111|   |22222|   |222  |   | 222 |   |  222|   |     |   |     |   |     |   |     |   |     |
    |     |   |     |   |222  |   | 222 |   |  222|   | 111 |   | 111 |   | 222 |   |2 1  |   |  1 2|
    |     |   |     |   |     |   |     |   |     |   |     |   | 222 |   | 111 |   |  111|   |111  |
)"};

// Four columns wide, and so are the gaps between the drawings, which makes a lost bar easy to
// miss: from there on the constructor would take gaps for patterns and patterns for gaps. The ten
// follow the scheme of the air chunks, with the first five starting in row 1 and the rest in row
// 2. The 5th is two separate rows of 2 with a blank one between them.
const Sheet TEMPLE_LEDGE_CHUNKS{R"(
    |1111|    |2222|    |222 |    | 222|    |2222|    |    |    |    |    |    |    |    |    |    |
    |    |    |    |    |222 |    | 222|    |    |    |1111|    |1111|    |2222|    | 22 |    |2  2|
    |    |    |    |    |    |    |    |    |2222|    |    |    |2222|    |1111|    |2112|    |1221|
)"};

}  // namespace umberlok
