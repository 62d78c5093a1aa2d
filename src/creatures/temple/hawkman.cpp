/*
 * Gives Walker the hawkman's pictures, values and behaviour. While he rests or strolls he sends
 * out glances, and one that meets the player can set his status to ATTACK, in which he charges.
 */
#include "creatures/temple/hawkman.h"

#include "core/common.h"
#include "pictures/creatures.h"

namespace umberlok {
namespace {

// The throwing picture is also a switch: with one set, Walker::touchPlayer hurls the player where
// it would otherwise maul him.
constexpr Poses POSES{
    .standing = sHawkLeft,
    .running = sHawkRunLeft,
    .throwing = sHawkThrowL,
    .dazed = sHawkStunL,
    .flung = sHawkDieLL,
    .dropping = sHawkDieLR,
    .bouncing = sHawkBounceL,
    .falling = sHawkFallL,
    .corpse = sHawkDeadL,
    .carried = sHawkHeldL,
    .carriedDead = sHawkDHeldL,
};

}  // namespace

DEFINE_KIND(oHawkman, Walker).picture(sHawkLeft);

void oHawkman::create() {
    Walker::create();
    type = "Hawkman";
    deathRow = DeathBy::Hawkman;
    hp = 4;
    favor = 6;
}

const Poses& oHawkman::poses() const {
    return POSES;
}

// Unlike the caveman he never forgets a landing, and so bleeds from his first one only.
void oHawkman::act() {
    if (status == IDLE) {
        rest();
        lookout.watch(*this, facing);
    } else if (status == WALK) {
        stroll();
        lookout.watch(*this, facing);
    } else if (status == ATTACK) {
        charge();
        // On the ground and with headroom he leaps at once, so his charge is one leap after
        // another.
        if (colBot && !solidAt(x, y - 16)) yVel = -6;
    }
}

void oHawkman::die() {
    countKill(KillOf::Hawkman, global.hawkmen);
}

}  // namespace umberlok
