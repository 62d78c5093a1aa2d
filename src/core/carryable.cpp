/*
 * Keeps a carried thing and the player's hand in agreement about who holds what, and gives such
 * things contacts, blood and friction.
 */
#include "core/carryable.h"

#include "core/common.h"
#include "core/player/player.h"
#include "world/effects/particles.h"

namespace umberlok {

DEFINE_KIND(Carryable, Body);

void Carryable::onDestroy() {
    leaveHand();
}

void Carryable::leaveHand() {
    // The hand opens only if it holds this very thing, so destroying another leaves the player's
    // load alone.
    if (auto* player = thePlayer(); player && player->holdItem == this) player->letGo();
    held = false;
}

void Carryable::probeContacts() {
    colLeft = isCollisionLeft(1);
    colRight = isCollisionRight(1);
    colTop = isCollisionTop(1);
    colBot = isCollisionBottom(1);
}

void Carryable::bleed(double atX, double atY, int drops) const {
    if (!bloodless) scrCreateBlood(atX, atY, drops);
}

void Carryable::slide() {
    // At the default factor a speed of 2 drops to 0.6, then 0.18; near zero it becomes exactly 0.
    xVel = approximatelyZero(xVel) ? 0 : xVel * frictionFactor;
}

}  // namespace umberlok
