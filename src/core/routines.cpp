/*
 * Gives the rest of the game its dice, its room tests, and the counters for screen shake and found
 * money. The dice all come down to rand, so an added or dropped draw shifts the ones that follow.
 */
#include "core/routines.h"

#include <algorithm>

#include "core/global.h"
#include "engine/random.h"
#include "rooms.h"

namespace umberlok {

int rand(int lo, int hi) {
    return lo + static_cast<int>(std::floor(random(hi - lo + 1)));
}

bool oneIn(int odds) {
    return rand(1, odds) == 1;
}

int randSpread(int hi) {
    return randSpread(0, hi);
}

int randSpread(int lo, int hi) {
    const int first = rand(lo, hi);
    return first - rand(lo, hi);
}

Point scattered(double x, double y, int reach) {
    return {x + randSpread(reach), y + randSpread(reach)};
}

bool isLevel() {
    return isRealLevel() || isRoom(rTutorial) || isRoom(rLoadLevel);
}

bool isRealLevel() {
    return isRoom(rLevel) || isRoom(rLevel2) || isRoom(rLevel3) || isRoom(rOlmec);
}

bool isHub() {
    return isRoom(rTitle) || isRoom(rHighscores);
}

void scrShake(int frames) {
    // A weaker shake does not cut a stronger one short.
    global.shake = std::max({global.shake, frames, 0});
}

void collectMoney(int amount) {
    global.collect += amount;
    // Further finds prolong the wait by 20, up to 100.
    global.collectCounter = std::min(global.collectCounter + 20, 100);
}

}  // namespace umberlok
