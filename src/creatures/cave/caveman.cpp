/*
 * Supplies what sets a caveman apart from other walkers: his pictures, his three lives and what he
 * does in each state. He looks out for the player only while idle or strolling; once attacking he
 * just charges.
 */
#include "creatures/cave/caveman.h"

#include "core/common.h"
#include "pictures/creatures.h"

namespace umberlok {
namespace {

constexpr Poses POSES{
    .standing = sCavemanLeft,
    .running = sCavemanRunLeft,
    .dazed = sCavemanStunL,
    .flung = sCavemanDieLL,
    .dropping = sCavemanDieLR,
    .bouncing = sCavemanBounceL,
    .falling = sCavemanFallL,
    .corpse = sCavemanDeadL,
    .carried = sCavemanHeldL,
    .carriedDead = sCavemanDHeldL,
};

}  // namespace

DEFINE_KIND(oCaveman, Walker).picture(sCavemanLeft);

void oCaveman::create() {
    Walker::create();
    type = "Caveman";
    deathRow = DeathBy::Caveman;
    hp = 3;
    favor = 2;
}

// The stun runs on its own counter and lasts as long as stunTime says, while the alarm ends his
// invincibility after 20 steps.
void oCaveman::thaw() {
    status = STUNNED;
    counter = stunTime;
    invincible = true;
    alarm[THAWED_THROUGH] = 20;
}

const Poses& oCaveman::poses() const {
    return POSES;
}

void oCaveman::act() {
    if (status == IDLE) {
        bounced = false;
        rest();
        lookout.watch(*this, facing);
    } else if (status == WALK) {
        stroll();
        lookout.watch(*this, facing);
    } else if (status == ATTACK) {
        charge();
    }
}

void oCaveman::die() {
    countKill(KillOf::Caveman, global.cavemen);
}

}  // namespace umberlok
