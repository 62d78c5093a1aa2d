/*
 * Draws the shops' rooms, parsed into sheets at program start. The two sheets of three keep the
 * same order, so a number means the same kind of shop whichever side it opens to.
 */
#include "levelgen/templates/shop.h"

namespace umberlok {

const Sheet SHOPS_OPEN_RIGHT{R"(
    1 shop               2 dice house         3 kissing parlour
    |1111111111|         |1111111111|         |1111111111|
    |1111111111|         |1111111111|         |1111111111|
    |1111221111|         |1111221111|         |1111221111|
    |111l   211|         |11Kl   211|         |111l   211|
    |...   W 1 |         |..bQ  W 1 |         |...   W 1 |
    |...     k |         |. +     k |         |...     k |
    |..Kiiii   |         |.q+dd     |         |..K  D    |
    |bbbbbbbbbb|         |bbbbbbbbbb|         |bbbbbbbbbb|
)"};

// Mirrors SHOPS_OPEN_RIGHT but for two symbols: W goes from column 7 to 3, not 4, and in the dice
// house Q goes from column 4 to 5, not 7.
const Sheet SHOPS_OPEN_LEFT{R"(
    1 shop               2 dice house         3 kissing parlour
    |1111111111|         |1111111111|         |1111111111|
    |1111111111|         |1111111111|         |1111111111|
    |1111221111|         |1111221111|         |1111221111|
    |112   l111|         |112   lK11|         |112   l111|
    | 1W    ...|         | 1W Q  b..|         | 1W    ...|
    | k     ...|         | k     + .|         | k     ...|
    |   iiiiK..|         |     dd+q.|         |    D  K..|
    |bbbbbbbbbb|         |bbbbbbbbbb|         |bbbbbbbbbb|
)"};

// Columns 1 and 10 are blank in rows 5 to 7, so it is open on both sides, with a k at each.
const Sheet MARKET_STALL{R"(
    |..........|
    |..........|
    |....22....|
    |..2l  l2..|
    | .      . |
    | k      k |
    |   iiiiK  |
    |bbbbbbbbbb|
)"};

// Row 1 is blank up to column 8, and the one blank in row 2 is column 7, between the b and the A.
const Sheet ANKH_SHOP{R"(
    |        11|
    |.....b AlK|
    |......bbbb|
    |..........|
    |1111111111|
    |1111111111|
    |1111111111|
    |1111111111|
)"};

}  // namespace umberlok
