/*
 * Lets creatures spot the player through an unseen body that flies ahead of them at 10 pixels a
 * frame. A wall destroys it, and meeting the player turns cavemen and hawkmen to ATTACK. Lookout
 * holds the timer that spaces out the glances of one owner.
 */
#include "creatures/sight.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/cave/caveman.h"
#include "creatures/temple/hawkman.h"
#include "pictures/creatures.h"

namespace umberlok {
namespace {

constexpr double GLANCE_SPEED = 10;
constexpr int FRAMES_BETWEEN_GLANCES = 5;
constexpr double ALARM_RANGE = 100;

template <class Tribe>
void rouseNear(const oPlayer1& player) {
    for (Tribe& member : all<Tribe>()) {
        // The range is measured from the player, so the creature that looked may itself be too far
        // off to be roused.
        if (member.isDown() || distanceBetween(member, player) >= ALARM_RANGE) continue;
        member.status = Tribe::ATTACK;
        playSound(sndAlert);
    }
}

}  // namespace

DEFINE_KIND(oEnemySight, Body)
    .picture(sEnemySight)
    .visible(false)
    .meets(&oEnemySight::stopAt)
    .meets(&oEnemySight::spot);

void oEnemySight::stopAt(oSolid& /*wall*/) {
    destroy();
}

void oEnemySight::spot(oPlayer1& player) {
    rouseNear<oCaveman>(player);
    rouseNear<oHawkman>(player);
}

void Lookout::watch(const Instance& owner, Facing ahead) {
    if (countDown(sightCounter)) return;
    spawn<oEnemySight>(owner.x, owner.y).xVel = GLANCE_SPEED * sign(ahead);
    sightCounter = FRAMES_BETWEEN_GLANCES;
}

}  // namespace umberlok
