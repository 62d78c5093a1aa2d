#pragma once

#include "levelgen/site.h"

namespace umberlok {

void populateCave();
void populateLush();
void populateIce();
void populateTemple();

// What the areas share.

// Visits the level's blocks in a shuffled order, or whatever comes once a level would always be in its first rooms.
template <class Block = oSolid, class Visit>
void forEachSite(Visit visit) {
    for (Block& block : all<Block>().shuffled()) {
        if (const Site site(block); site.isInsideWalls()) visit(site);
    }
}

bool perhapsHangScarab(const Site& site);
void perhapsRaiseStatue(const Site& site, Picture statue);

// Within this many pixels of the entrance nothing dangerous is placed, so that it does not meet the player at the
// start.
constexpr double NEAR_ENTRANCE = 64;

// An exposed step, with room above for the trap's upper half.
bool suitsSpearTrap(const Site& site);
void buildSpearTrap(const Site& site);
void perhapsSetTempleSpears(const Site& site);  // by chance, and not too near the entrance

// Turns some of the stone blocks that look along a passage into arrow traps.
void setArrowTraps(int odds);

}  // namespace umberlok
