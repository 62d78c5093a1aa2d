/*
 * Marches a skeleton back and forth after a short wait on rising. It looks for the player once,
 * when created, to choose its way; after that walls alone turn it, and since it never checks for
 * floor it walks off ledges.
 */
#include "creatures/cave/skeleton.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "pictures/creatures.h"
#include "world/items/breakables.h"

namespace umberlok {

DEFINE_KIND(oSkeleton, oEnemy).picture(sSkeletonLeft);

void oSkeleton::create() {
    oEnemy::create();
    type = "Skeleton";
    deathRow = DeathBy::Skeleton;
    bloodless = true;
    counter = 20;
    const oPlayer1* player = thePlayer();
    facing = player ? facingToward(x + 8, player->x) : RIGHT;
    setCollisionBounds(2, 0, 14, 16);
}

void oSkeleton::step() {
    if (!reactToWorld()) return;
    move();
    applyGravity();
    if (hp < 1 || isBuried()) {
        scatterSkeleton(centreX(), centreY());
        countKill(KillOf::Skeleton, global.skeletons);
        destroy();
        return;
    }

    if (isCollisionBottom(1)) yVel = 0;
    if (status == WALK) {
        march();
    } else if (!countDown(counter)) {
        status = WALK;
    }
    riseOutOfSolid();
    picture = status == WALK ? sSkeletonWalkLeft : sSkeletonLeft;
}

void oSkeleton::march() {
    // With walls within four pixels on both sides it would turn every step, so it keeps facing one
    // way.
    const bool wedged = isCollisionLeft(4) && isCollisionRight(4);
    if (!wedged) turnAtWall(*this);
    xVel = sign(facing);
}

}  // namespace umberlok
