/*
 * Spawns gems or sparks one by one, each with its own random speed; a count of zero spawns none.
 */
#include "creatures/remains.h"

#include "core/common.h"
#include "world/effects/particles.h"
#include "world/treasure/treasure.h"

namespace umberlok {

void spillBigGems(double x, double y, int gems) {
    for (int i = 0; i < gems; ++i) {
        oTreasure& gem = spawnBigGem(x, y);
        gem.xVel = randSpread(3);
        gem.yVel = -2;
    }
}

void showerSparks(double x, double y, int sparks) {
    for (int i = 0; i < sparks; ++i) {
        // Lands between 2 and 16 from the corner, both across and down.
        auto& spark = spawn<oFlareSpark>({x + 2 + rand(0, 14), y + 2 + rand(0, 14)});
        spark.yVel = rand(1, 3);
    }
}

}  // namespace umberlok
