/*
 * Moves a creature that is thrown upward, opens a parachute and glides down, and the walker that
 * takes its place on the ground. The first goes from EJECT to FLOAT and ends in land(), which
 * spawns the walker and destroys the glider. The walker alternates between strolling and resting
 * until it runs out of hp or is buried. A stomp in the air counts towards the same tally as a
 * death on foot.
 */
#include "creatures/ice/alien.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/effects/web.h"

namespace umberlok {

DEFINE_KIND(oAlien, oEnemy).picture(sAlien);

void oAlien::create() {
    oEnemy::create();
    type = "Alien";
    deathRow = DeathBy::Alien;
    facing = RIGHT;
    xVel = 2.5;
    setCollisionBounds(2, 6, 14, 16);
}

void oAlien::step() {
    if (!reactToWorld()) return;
    move();
    if (hp < 1 || isBuried()) {
        dieInBlood(KillOf::Alien, global.aliens);
        return;
    }

    yVel = isCollisionBottom(1) ? 0 : yVel + 0.6;  // with no limit, and no less in water
    if (status == WALK) {
        stroll();
    } else if (restIsOver(*this)) {
        status = WALK;
    }
}

void oAlien::stroll() {
    if (isCollisionRight(1)) facing = LEFT;
    if (isCollisionLeft(1)) facing = RIGHT;
    turnAtLedge(*this);
    creep(*this);
    if (stopsToRest(*this)) status = IDLE;
}

DEFINE_KIND(oAlienEject, oEnemy).picture(sAlienEject).meets(&oAlienEject::touchWeb);

void oAlienEject::create() {
    oEnemy::create();
    type = "Alien Eject";
    animationSpeed = 0.6;
    // With 0.5 added a frame, the climb takes 12 frames and covers 39 pixels (6, then 5.5, down to
    // 0.5), unless a ceiling ends it sooner.
    yVel = -6;
    drift = sign(randomFacing());
    setCollisionBounds(-4, -4, 4, 4);
}

void oAlienEject::step() {
    const bool inZone = view().contains(x, y, 20, 16) && x < view().right() + 4;
    if (!inZone) return;
    x += xVel;
    y += yVel;
    if (status == EJECT) {
        soar();
    } else {
        glide();
    }
}

void oAlienEject::soar() {
    xVel = 0;
    yVel += 0.5;
    if (yVel >= 0 || isCollisionTop(1)) {
        yVel = 0;
        status = FLOAT;
        play(sAlienDeploy, animationSpeed);
    }
    if (oneIn(5)) spawn<oBurn>(scattered(x, y, 3));
}

void oAlienEject::glide() {
    yVel = 2;
    if (solidAt(x, y + 6)) {
        land();
        return;
    }
    // Once cleared, drift stays 0, so after the first wall it sinks straight down.
    if (solidAt(x + 8 * drift, y)) drift = 0;
    xVel = drift;
}

void oAlienEject::land() {
    // Goes from a centre to a top left corner: the walker's feet, 16 below its origin, come to y +
    // 4, a little above the solid that glide() found at y + 6.
    spawn<oAlien>(x - 8, y - 12);
    destroy();
}

void oAlienEject::animationEnd() {
    if (picture == sAlienDeploy) picture = sAlienParachute;
}

void oAlienEject::touchPlayer(oPlayer1& player) {
    if (isStompedBy(player, -3)) {
        rebound(player);
        for (int i = 0; i < 3; ++i) spawn<oBlood>(player.x + 8, player.y + 8);
        countKill(KillOf::Alien, global.aliens);
        destroy();
    } else if (player.invincible == 0) {
        knockUp(player);
        hurtPlayer(player, 1);
    }
}

}  // namespace umberlok
