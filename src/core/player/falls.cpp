/*
 * Times the player's falls and moves a body that has lost control. timeFall counts the frames
 * spent falling, opens the parachute near the limit and hands a long fall to landHard. For a
 * stunned or dead player, tumble applies gravity, bounces and movement, and takeKnocks then picks
 * the picture and deals out the harm of hitting walls and floor. The two share bounced, which
 * tells a body in its first flight from one that has already struck the ground.
 */
#include "core/player/falls.h"

#include <utility>

#include "core/common.h"
#include "core/player/bow.h"
#include "core/player/gear.h"
#include "core/player/hazards.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "core/player/reach.h"
#include "creatures/damsel.h"
#include "world/effects/particles.h"
#include "world/items/melee.h"
#include "world/terrain/ice.h"
#include "world/traps/footing.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr int SAFE_FALL = 16;  // frames, as are the next two
constexpr int PARACHUTE_FALL = 14;
constexpr int LANDING_STUN = 60;

void openParachute(oPlayer1& player) {
    // With solid ground two cells below, it is too late to open, and the parachute is kept.
    if (!global.hasParachute || player.stunned || solidAt(player.x, player.y + 2 * CELL)) return;
    spawn<oParachute>(player.x - 8, player.y - 16);
    global.hasParachute = false;
    player.fallTimer = 0;
}

void shedParachute(const oPlayer1& player) {
    if (!exists<oParachute>()) return;
    spawn<oParaUsed>(player.x - 8, player.y - 24);
    destroyAll<oParachute>();
}

void landHard(oPlayer1& player) {
    // A landing after 17 to 32 frames costs 1, after 33 to 48 frames 2, and after 49 or more 10.
    maul(player.fallTimer > 3 * SAFE_FALL ? 10 : player.fallTimer > 2 * SAFE_FALL ? 2 : 1, DeathBy::LongFall);
    if (global.plife < 1) scrCreateBlood(player.x, player.y, 3);
    // The new stun is added to what is left of the old: with 20 frames to go, it becomes 80.
    player.stun(player.stunTimer + LANDING_STUN);
    player.bounced = true;
    player.yVel = -3;
    player.fallTimer = 0;
    kickUpDust(player.x, player.y + 6);
    playSound(sndThud);
}

void bounceOffFloor(oPlayer1& player) {
    const double friction = findAt<oIce>(player.x, player.y + CELL) ? 0.8 : 0.3;
    // Falling at 4 sends the body back up at 2; at 1 or less it settles, so the bouncing comes to
    // an end.
    player.yVel = player.yVel > 1 ? -player.yVel * 0.5 : 0;
    player.xVel = approximatelyZero(player.xVel) ? 0 : player.xVel * friction;
    player.bounced = true;
}

void flingHeldThing(oPlayer1& player) {
    if (!player.holdItem) return;
    // All this happens before scrDropItem, which lets go of the thing and may put another in its
    // place.
    player.holdItem->armed = true;
    if (auto* damsel = player.holding<oDamsel>()) damsel->status = oDamsel::THROWN;
    player.scrDropItem(player.xVel, -6);
}

Picture bodyPicture(const oPlayer1& player) {
    const Look& look = playerLook();
    if (player.xVel == 0) return player.dead ? look.dead : look.stunned;
    if (player.bounced) return player.yVel < 0 ? look.bounce : look.drop;
    return player.xVel < 0 ? look.knockedLeft : look.knockedRight;
}

// A body that a creature has thrown is hurt by what it hits.
bool sufferKnock(oPlayer1& player) {
    if (!countDown(player.wallHurt)) return false;
    --global.plife;
    return true;
}

}  // namespace

void timeFall(oPlayer1& player) {
    if (exists<oParachute>()) player.fallTimer = 0;
    if (player.yVel > 0 && player.state != oPlayer1::CLIMBING) {
        ++player.fallTimer;
        // Past this limit the fall carries its own penalty, so knocks left over from a throw no
        // longer count.
        if (player.fallTimer > SAFE_FALL) player.wallHurt = 0;
        // The first try comes at 15 frames, two before a landing would hurt. If it is refused, the
        // next frame tries again.
        if (player.fallTimer > PARACHUTE_FALL) openParachute(player);
    } else if (player.isOnGround() && player.fallTimer > SAFE_FALL && !findInReach<oSpringTrap>(player)) {
        landHard(player);
    } else {
        player.fallTimer = 0;
        shedParachute(player);
    }
}

void recoverFromStun(oPlayer1& player) {
    // bodyPicture gives this pose only to a living body without sideways speed, so the stun
    // doesn't run down while the body slides or is flung aside.
    if (!isPose(player.picture, &Look::stunned)) return;
    if (countDown(player.stunTimer)) player.animationSpeed = 0.4;
    if (player.stunTimer < 1) player.stunned = false;
}

void stopDead(oPlayer1& player) {
    player.xVel = player.yVel = 0;
    player.bounced = true;
}

void tumble(oPlayer1& player) {
    // The bow must be fired while it is still held, because letting go slackens it.
    scrFireBow(player);
    player.letGo();

    player.yVel += player.bounced ? 1 : 0.6;
    // A ceiling turns the rise into a slightly slower fall: -5 becomes 4.
    if (player.isCollisionTop(1) && player.yVel < 0) player.yVel *= -0.8;
    if (player.isCollisionLeft(1) || player.isCollisionRight(1)) player.xVel *= -0.5;
    if (player.isCollisionBottom(1) || player.isCollisionPlatformBottom(1)) bounceOffFloor(player);
    player.xVelLimit = 10;
    player.xVel = std::clamp(player.xVel, -player.xVelLimit, player.xVelLimit);
    player.yVel = std::clamp(player.yVel, -oPlayer1::yVelLimit, oPlayer1::yVelLimit);
    player.move();
}

void takeKnocks(oPlayer1& player) {
    flingHeldThing(player);
    shedParachute(player);
    if (std::exchange(player.whipping, false)) destroyAll<oWhip>();
    player.picture = bodyPicture(player);
    if (player.dead && player.yVel != 0 && findAt<oSpikes>(player.x, player.y) && oneIn(8)) {
        scrCreateBlood(player.x, player.y, 1);
    }

    const bool onFloor = player.isCollisionBottom(1);
    if ((onFloor || player.isCollisionLeft(1) || player.isCollisionRight(1)) && sufferKnock(player)) {
        for (int i = 0; i < 3; ++i) spawn<oBlood>(player.x, player.y);  // however many particles there are
        playSound(sndHurt);
    }
    // The movement in tumble can bring the body to the floor for the first time. It then may take
    // a second knock in the same frame, as long as wallHurt lasts.
    if (onFloor && !player.bounced) {
        player.bounced = true;
        scrCreateBlood(player.x, player.y, 3);
        sufferKnock(player);
    }
}

}  // namespace umberlok
