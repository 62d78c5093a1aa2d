/*
 * Sets up two kinds of hopper with their pictures, call and death row, and leaves their movement
 * to Hopper::step. That step calls die and then destroys the creature, so neither die destroys it.
 */
#include "creatures/lush/frog.h"

#include "core/common.h"
#include "pictures/creatures.h"
#include "world/items/bomb.h"

namespace umberlok {

DEFINE_KIND(oFrog, Hopper).picture(sFrogLeft);

void oFrog::create() {
    Hopper::create();
    type = "Frog";
    deathRow = DeathBy::Frog;
    airborne = sFrogJumpL;
    call = sndFrog;
}

void oFrog::die() {
    dieInBlood(KillOf::Frog, global.frogs);
}

DEFINE_KIND(oFireFrog, Hopper).picture(sFireFrogLeft);

void oFireFrog::create() {
    Hopper::create();
    type = "Fire Frog";
    deathRow = DeathBy::FireFrog;
    airborne = sFireFrogJumpL;
    call = sndFrog;
}

void oFireFrog::die() {
    spawn<oFireFrogBomb>(x + 8, y + 8);
    countKill(KillOf::FireFrog, global.firefrogs);
}

void oFireFrog::enterWater() {
    // The state is handed over, but not speed or counter.
    spawn<oFrog>(x, y).status = status;
    destroy();
}

}  // namespace umberlok
