/*
 * Gives Hopper a slower, restless gait by replacing wakes, hop and restTime, while Hopper::step
 * still runs it.
 */
#include "creatures/lush/zombie.h"

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/creatures.h"
#include "world/items/breakables.h"

namespace umberlok {
namespace {

constexpr double RESTLESS_RANGE = 48;

}  // namespace

DEFINE_KIND(oZombie, Hopper).picture(sZombieLeft);

void oZombie::create() {
    Hopper::create();
    type = "Zombie";
    deathRow = DeathBy::Zombie;
    airborne = sZombieJumpL;
    call = sndZombie;
}

bool oZombie::wakes(bool rested) const {
    const oPlayer1* player = thePlayer();
    // It may start before its rest is over: a rested one wakes within 64, an unrested one within
    // 48. A swimming player is ignored.
    return player && !player->swimming && distanceBetween(*this, *player) < (rested ? WAKING_RANGE : RESTLESS_RANGE);
}

void oZombie::hop() {
    // One hop in four is the frog's.
    if (oneIn(4)) {
        Hopper::hop();
    } else {
        leap(1, rand(1, 2));
    }
}

int oZombie::restTime() const {
    return rand(40, 100);
}

void oZombie::die() {
    bleed(x + 8, y + 8, 1);
    scatterSkeleton(x + 8, y + 8);
    countKill(KillOf::Zombie, global.zombies);
}

}  // namespace umberlok
