#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// What goes with a block that is broken, and what it leaves behind.

// Takes away the trim above and below a block, then the block unless it is invincible, then any spikes left in the air.
void digOut(oSolid& block);

// One of the tiles, such as grass, that dress the cell above a block.
void removeTrimAbove(const oSolid& block);
void removeUnsupportedSpikes();

// Not when the block, or all terrain, is being taken away quietly.
bool leavesRemains(const oSolid& block);

enum class Rubble { Plain, Tan, Lush, Dark };

void spawnRubble(Point at, Rubble rubble);
void spawnSmallRubble(Point at, Rubble rubble);
void burstIntoRubble(double centreX, double centreY, Rubble rubble);

// A burst of rubble from a block that leaves remains.
void crumble(const oSolid& block, Rubble rubble);

enum class Gold { Vein, RichVein };

// Three chunks, and from a rich vein a nugget too.
void spillGold(const Instance& cell, Gold gold);

// What cut stone breaks into: gold in the city of gold, and rubble elsewhere.
void breakStone(const oSolid& block);

}  // namespace umberlok
