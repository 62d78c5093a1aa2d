/*
 * A stone head opens on its alarm and lets out a boulder, which falls, sets off toward the player
 * when it lands and then rolls. Its own step handles falling, side walls, ground and edges, while
 * runInto answers contact with solids by bouncing, climbing or crushing. The two share xVel, which
 * contacts wear down until the boulder rests.
 */
#include "world/traps/boulder.h"

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/terrain.h"
#include "pictures/traps.h"
#include "world/terrain/digging.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr double GRAVITY = 0.6;
constexpr double TOP_FALLING_SPEED = 8;
constexpr double ROLLING_SPEED = 4.5;
constexpr double CRUSHING_SPEED = 1;
constexpr double LEFT_WALL = 16;
constexpr double RIGHT_WALL = 656;

// Everything here is found from the block's position, so trim and spikes on top go before the
// block itself.
void crush(oSolid& block) {
    for (const int above : {16, 8, 0}) tiles().removeAt(Depth::TRIM, block.x, block.y - above);
    if (auto* spikes = findAt<oSpikes>(block.x + 8, block.y - 1)) spikes->destroy();
    block.destroy();
    playSound(sndCrunch);
}

}  // namespace

DEFINE_KIND(oGiantTikiHead, oDrawnSprite).picture(sGiantTikiHead).depth(Depth::DOOR);
DEFINE_KIND(oBoulder, oSolid).picture(sBoulder).depth(Depth::ON_TERRAIN).fixed(false).meets(&oBoulder::runInto);

void oGiantTikiHead::onAlarm(int /*which*/) {
    picture = sGTHHole;
    spawn<oBoulder>(x, y);
    playSound(sndThump);
}

void oBoulder::create() {
    oSolid::create();
    invincible = true;
    setCollisionBounds(-14, -16, 14, 16);
}

void oBoulder::step() {
    rebounded = false;
    move();
    if (yVel < TOP_FALLING_SPEED) yVel += GRAVITY;
    turnAtSideWalls();
    if (yVel < 0 && isCollisionTop(1)) yVel *= -0.8;
    if (isCollisionBottom(1)) rollOnGround();
    if (!solidAt(x, y + 16)) slipOffEdge();

    animationSpeed = std::abs(xVel) / 5;
    picture = xVel == 0 ? sBoulder : xVel < 0 ? sBoulderRotateL : sBoulderRotateR;
}

void oBoulder::turnAtSideWalls() {
    // With x as the centre, it turns back at x 33 on the left and 639 on the right. Testing the
    // direction too keeps a boulder that is already leaving a wall from being turned again.
    const bool atWall = (xVel < 0 && x - 17 <= LEFT_WALL) || (xVel > 0 && x + 17 >= RIGHT_WALL);
    if (!atWall) return;
    xVel = -xVel;
    x += std::copysign(1, xVel);
}

void oBoulder::rollOnGround() {
    // A landing at speed 8 rebounds at 2.4, while one at 3 or less stops dead.
    yVel = yVel > 3 ? -0.3 * yVel : 0;
    xVel *= 0.99;
    // The push toward the player comes once, so a boulder that has spent its speed stays at rest.
    // With no player it goes right.
    if (!bounced && xVel == 0) {
        const oPlayer1* player = thePlayer();
        xVel = ROLLING_SPEED * sign(player ? facingToward(x, player->x) : RIGHT);
        bounced = true;
    }
    if (std::abs(xVel) < 0.5) xVel = 0;
}

void oBoulder::slipOffEdge() {
    const bool heldOnLeft = findIn<oSolid>(x - 16, y - 16, x - 8, y + 16, this);
    const bool heldOnRight = findIn<oSolid>(x + 8, y - 16, x + 16, y + 16, this);
    // Support on one side only nudges it a pixel a frame toward the open side; support on both or
    // neither leaves x alone.
    if (heldOnLeft != heldOnRight) x += heldOnLeft ? 1 : -1;
}

void oBoulder::runInto(oSolid& solid) {
    if (solid.invincible || std::abs(xVel) < CRUSHING_SPEED) {
        // Only once, or a wall of two blocks would turn it twice.
        if (!rebounded) xVel *= -0.5;
        // With the boulder at y 100, a block at y 114 counts as ground and lifts it a pixel, but
        // one at y 113 is crushed.
        rebounded = true;
    } else if (solid.y > y + 13) {
        --y;
    } else {
        crush(solid);
    }
    // Even a contact that breaks nothing costs 0.1, and anything left below 1 becomes a full stop.
    xVel -= std::copysign(0.1, xVel);
    if (std::abs(xVel) < CRUSHING_SPEED) xVel = 0;
}

}  // namespace umberlok
