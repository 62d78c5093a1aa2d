/*
 * Flies a craft that finds its height over the player, sways into line and fires downward, and
 * lets a burning wreck fall when its hp runs out. step() moves it by the speeds set a frame
 * earlier, then lets status choose: SEARCH settles the height, DESTROY lines up, BLAST fires, and
 * the end of the firing animation leads back to DESTROY. Searching and aiming share shift and
 * swaying, so one takes over the swing the other left.
 */
#include "creatures/ice/ufo.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "pictures/creatures.h"
#include "world/effects/explosion.h"
#include "world/effects/particles.h"
#include "world/effects/shots.h"

namespace umberlok {
namespace {

constexpr double ALERT_RANGE = 160;
constexpr double HOVERING_HEIGHT = 48;
constexpr double FIRING_RANGE = 96;
constexpr int SEARCHING_SWAY = 32;
constexpr int AIMING_SWAY = 64;
constexpr int FIRING_FRAME = 16;
constexpr int FRAMES_BETWEEN_PUFFS = 3;

}  // namespace

DEFINE_KIND(oUFO, oEnemy).picture(sUFO);

void oUFO::create() {
    oEnemy::create();
    type = "UFO";
    deathRow = DeathBy::Ufo;
    flying = true;
    swaying = rand(0, 1) == 0 ? RIGHT : LEFT;
    setCollisionBounds(4, 2, 12, 14);
}

void oUFO::step() {
    if (!isInActiveZone()) return;
    move();
    if (hp < 1) {
        spawn<oUFOCrash>(x, y);
        countKill(KillOf::Ufo, global.ufos);
        destroy();
        return;
    }

    const oPlayer1* player = thePlayer();
    if (!player) return;
    if (!alerted && pointDistance(x, y, player->x, player->y) < ALERT_RANGE) {
        alerted = true;
        playSound(sndAlien);
    }
    if (status == BLAST) {
        blast();
    } else if (status == DESTROY) {
        takeAim(*player);
    } else if (preyInTheOpen()) {
        search(*player);
    }
}

void oUFO::search(const oPlayer1& prey) {
    // The speed flips between 2 and -2 at 48 pixels above the prey, and a flip means that height
    // was just crossed. With the prey at y 200, a UFO sinking past 152 finds yVel 2 against a
    // climb of -2 and starts to aim.
    const double climb = y > prey.y - HOVERING_HEIGHT ? -2 : 2;
    if (yVel == -climb) status = DESTROY;
    yVel = climb;

    // It cuts short the swings that lead away from the prey, and so works its way over.
    if (sway(SEARCHING_SWAY) && (swaying == LEFT ? prey.x > x : prey.x < x)) shift = 0;
    veerOffWalls(SEARCHING_SWAY);
}

void oUFO::takeAim(const oPlayer1& player) {
    yVel = 0;
    sway(AIMING_SWAY);
    veerOffWalls(AIMING_SWAY);
    if (std::abs(player.x - (x + 8)) < 8) {
        status = BLAST;
        playSound(sndLaserCharge);
    }
    // Comes last so that a player above the UFO, or more than 96 pixels below it, cancels a blast
    // begun just before.
    if (player.y < y || player.y > y + FIRING_RANGE) status = SEARCH;
}

// Counts one pixel a frame and turns at reach. From end to end takes 64 frames at a reach of 32;
// where search() puts shift back to 0, the swing takes only 32, and so each round trip gains
// ground.
bool oUFO::sway(int reach) {
    xVel = sign(swaying);
    shift += sign(swaying);
    if (shift * sign(swaying) < reach) return false;
    swaying = opposite(swaying);
    return true;
}

void oUFO::veerOffWalls(int reach) {
    const bool wallOnLeft = isCollisionLeft(1);
    if (!wallOnLeft && !isCollisionRight(1)) return;
    swaying = wallOnLeft ? RIGHT : LEFT;
    // Steps clear of the wall and starts a whole new swing: with a wall on the left and a reach of
    // 32, shift becomes -32, which leaves 64 pixels to go to the right.
    x += sign(swaying);
    shift = -reach * sign(swaying);
}

void oUFO::blast() {
    xVel = yVel = 0;
    if (picture != sUFOBlast) {
        play(sUFOBlast, animationSpeed);
    } else if (reachedFrame(FIRING_FRAME)) {
        spawn<oLaser>(x + 8, y + 16);
        playSound(sndLaser);
    }
}

void oUFO::animationEnd() {
    // The end of any other picture must leave the status alone, or a search would turn into
    // aiming.
    if (picture != sUFOBlast) return;
    status = DESTROY;
    picture = sUFO;
}

DEFINE_KIND(oUFOCrash, Body)
    .picture(sUFOCrash)
    .depth(Depth::CREATURE)
    .meets(&oUFOCrash::hitSolid)
    .meets(&oUFOCrash::hitCreature);

void oUFOCrash::create() {
    alarm[SMOKES] = FRAMES_BETWEEN_PUFFS;
}

void oUFOCrash::step() {
    x += xVel;
    y += yVel;
    // Nothing is added from 6 up, so this never brings the fall to more than 6.6.
    if (yVel < 6) yVel += 0.6;
}

void oUFOCrash::onAlarm(int /*which*/) {
    const Point at{x + rand(0, CELL), y + rand(0, CELL)};
    if (oneIn(2)) {
        spawn<oFlameTrail>(at);
    } else {
        spawn<oBurn>(at);
    }
    alarm[SMOKES] = FRAMES_BETWEEN_PUFFS;
}

void oUFOCrash::leftRoom() {
    // Above the top of the room it is kept, since it can still fall back in.
    if (y > 0) destroy();
}

void oUFOCrash::blowUp() {
    spawn<oExplosion>(x + 8, y + 8);
    destroy();
}

}  // namespace umberlok
