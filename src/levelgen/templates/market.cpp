/*
 * Draws the market's own corridors and drops, which are parsed into sheets at program start. In
 * both, G runs down a column as a ladder and an H takes its place in one upper row of 1, so
 * shifting a ladder means shifting its H as well. The six drops open their bottom row at columns 5
 * and 6 and nowhere else. In the first five a G takes one of the two, and the other stays clear to
 * fall through.
 */
#include "levelgen/templates/market.h"

namespace umberlok {

// All eight end in a full row of 1, so none has a way down. The 2nd, 3rd, 5th and 8th have a full
// top row too. The loading bay's ladders run in columns 2 and 9 from row 2 to row 7, with the H of
// row 3 in the same columns; the blank at column 6 is the other way through that row.
const Sheet MARKET_CORRIDORS{R"(
    1 back alley         2 the barricade      3 thieves' pit       4 two troughs
    |6    6    |         |1111111111|         |1111111111|         |  6       |
    |          |         |22      22|         |V    V    |         |          |
    |          |         |          |         |          |         |          |
    |          |         |          |         |          |         |          |
    |          |         |  5       |         |          |         |          |
    |          |         | 1     1  |         |          |         |          |
    |  22  22  |         |          |         |  11sss11 |         | 1ww1www1 |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|

    5 the fountain       6 loading bay        7 the hideout        8 the awning
    |1111111111|         |          |         |     6    |         |1111111111|
    |1122112211|         | G      G |         |111       |         | L L  L L |
    |          |         |1H111 11H1|         |1         |         | L      L |
    |          |         | G      G |         |1111      |         | L  11  L |
    |          |         | G      G |         |          |         |          |
    |   1ww1   |         | G      G |         |      11  |         |          |
    |  11ww11  |         | G 2112 G |         | 22       |         |   2  2   |
    |1111111111|         |1111111111|         |1111111111|         |1111111111|
)"};

// The ladders line up with the holes, so that a shopper can climb back. The last is closed above.
const Sheet MARKET_DROPS{R"(
    1 the stairwell      2 the landing        3 storerooms
    |    G     |         |     G    |         |    G     |
    |1111H11 11|         |11111H    |         |1111H11111|
    |    G     |         |12   G 111|         |1   G    1|
    |    G 11  |         |     G  21|         |111 G  111|
    |11  G     |         |  11 G    |         |    G     |
    |    G     |         |     G    |         |    G     |
    |    G     |         |     G 2  |         | 2  G   2 |
    |1111G 1111|         |1111 G1111|         |1111G 1111|

    4 the back door      5 the courtyard      6 the trapdoor
    |     G    |         |    G     |         |1111111111|
    |11 11H1111|         |1111H     |         |1221111221|
    |     G L  |         |22  G     |         |          |
    | 11  G L  |         |    G     |         |          |
    |     G L  |         |    G     |         |          |
    |     G    |         |    G     |         |          |
    |     G    |         |    G  T  |         |  1    1  |
    |1111 G1111|         |1111G 1111|         |1111  1111|
)"};

}  // namespace umberlok
