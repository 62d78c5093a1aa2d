#include "levelgen/grid.h"

#include "core/common.h"

// STUB

namespace umberlok {

int scrGetRoomX(double x) {
    return x < 176 ? 0 : x < 336 ? 1 : x < 496 ? 2 : 3;
}

int scrGetRoomY(double y) {
    return y < 144 ? 0 : y < 272 ? 1 : y < 400 ? 2 : y < 528 ? 3 : 4;
}

}  // namespace umberlok
