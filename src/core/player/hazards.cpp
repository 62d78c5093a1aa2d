/*
 * Checks the player against the things in a room that can hurt, and applies the harm. meetHazards
 * runs its checks in a fixed order, each looking for one kind of thing and then taking life,
 * setting speeds or stunning. Several can strike in one frame, and a later throw overwrites the
 * speeds of an earlier one. None of them sets dead: decideDeath judges the life that is left. Lava
 * and falling out of the room are separate calls.
 */
#include "core/player/hazards.h"

#include "core/common.h"
#include "core/player/falls.h"
#include "core/player/player.h"
#include "core/player/reach.h"
#include "pictures/traps.h"
#include "world/effects/explosion.h"
#include "world/effects/particles.h"
#include "world/effects/psychic.h"
#include "world/effects/shots.h"
#include "world/items/arrow.h"
#include "world/items/carried.h"
#include "world/terrain/liquids.h"
#include "world/traps/crushers.h"
#include "world/traps/spear_trap.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr int FATAL = 99;
// Hits on a dead body go on lowering its life, and this floor keeps the number bounded.
constexpr int LOWEST_LIFE = -10000;
constexpr int LAST_LIFE_IN_ONE_PIECE = -99;

void bleed(const oPlayer1& player, int drops) {
    scrCreateBlood(player.x, player.y, drops);
}

int awayFrom(const oPlayer1& player, double sourceX) {
    // A source to the left gives 1, a push to the right; one at exactly the same x pushes left.
    return sourceX < player.x ? 1 : -1;
}

void knockDown(oPlayer1& player, double xSpeed, int frames) {
    player.xVel = xSpeed;
    player.yVel = -4;
    player.stun(frames);
    playSound(sndHurt);
}

void blowAway(oPlayer1& player, int direction) {
    player.xVel = rand(4, 6) * direction;
    player.yVel = -6;
}

// Traps must come a little closer than missiles.
template <class Trap>
Trap* findTouchingTrap(const oPlayer1& player) {
    return findIn<Trap>(player.x - 6, player.y - 6, player.x + 6, player.y + 7);
}

void meetSolid(oPlayer1& player) {
    // Solid ground at the player's very centre means that they are being crushed, not merely
    // touching a wall.
    if (!solidAt(player.x, player.y)) return;
    if (isRoom(rOlmec)) {
        maul(FATAL, DeathBy::Olmec);
    } else {
        maul(FATAL, DeathBy::Crushing);
    }
    // The crushed body vanishes, and revive must turn both flags on again.
    player.active = false;
    player.visible = false;
    player.yVel = -3;
    playSound(sndDie);
    bleed(player, 3);
}

void meetArrow(oPlayer1& player) {
    auto* arrow = nearestInReach<oArrow>(player);
    // Only the nearest arrow is looked at, and one at a speed of 3 or less does nothing.
    if (!arrow || arrow->safe || std::abs(arrow->xVel) <= 3) return;
    loseLife(2, DeathBy::ArrowTrap);
    knockDown(player, arrow->xVel, 20);
    bleed(player, 3);
    arrow->destroy();
}

void meetRock(oPlayer1& player) {
    auto* rock = nearestInReach<oRock>(player);
    if (!rock || rock->safe || std::abs(rock->xVel) <= 4 || player.isDown()) return;
    // The catch needs an empty hand, because take doesn't release what is held.
    if (global.hasMitt && !player.holdItem) {
        player.take(*rock);
        return;
    }
    loseLife(2, DeathBy::Rock);
    knockDown(player, rock->xVel, 20);
    bleed(player, 3);
}

void meetLaser(oPlayer1& player) {
    auto* shot = nearestInReach<oLaser>(player);
    if (!shot) return;
    loseLife(3, DeathBy::Ufo);
    knockDown(player, 2 * awayFrom(player, shot->x), 20);
    bleed(player, 3);
    shot->burst();
}

void meetPsychicWave(oPlayer1& player) {
    const auto* wave = nearestInReach<oPsychicWave>(player);
    if (!wave || player.isDown()) return;
    loseLife(1, DeathBy::AlienBoss);
    knockDown(player, 2 * awayFrom(player, wave->x), 40);
}

void meetExplosion(oPlayer1& player) {
    const auto* blast = nearestInReach<oExplosion>(player);
    if (!blast) return;
    maul(10, DeathBy::Explosion);
    blowAway(player, awayFrom(player, blast->x));
    player.burning = 50;
    player.stun(100);
    bleed(player, 1);
}

void meetSpears(oPlayer1& player) {
    const auto* spears = findTouchingTrap<oSpearsLeft>(player);
    if (!spears || !spears->isThrusting()) return;
    maul(4, DeathBy::SpearTrap);
    // The picture tells which way the spears thrust, and the body is thrown that way.
    blowAway(player, spears->picture == sSpearsLeft ? -1 : 1);
    --player.y;
    bleed(player, 1);
}

void meetSmashTrap(oPlayer1& player) {
    if (!findTouchingTrap<oSmashTrap>(player)) return;
    // The touch above proves that a trap exists, so nearest has one to return.
    const auto& trap = *nearest<oSmashTrap>(player.x, player.y);
    maul(10, DeathBy::SmashTrap);
    blowAway(player, -awayFrom(player, trap.x + 8));  // into the trap, not away from it
    // Replaces the upward throw of blowAway, so that a falling trap drives the body down.
    if (trap.dir == oSmashTrap::GOES_DOWN) player.yVel = 4;
    bleed(player, 1);
    player.emptyHand();
}

void meetCeilingTrap(const oPlayer1& player) {
    // A strip four wide just above the head, so only a trap coming from overhead counts.
    const auto* trap = findIn<oCeilingTrap>(player.x - 2, player.y - 9, player.x + 2, player.y - 7);
    if (!trap || trap->status <= 0) return;
    maul(10, DeathBy::CeilingTrap);
    bleed(player, 1);
}

void meetSpikes(oPlayer1& player) {
    if (!findIn<oSpikes>(player.x - 4, player.y - 4, player.x + 4, player.y + 8)) return;
    // A dead body sinks slowly onto the spikes until there is solid ground nine below its centre.
    if (player.dead && !solidAt(player.x, player.y + 9)) player.y += 0.05;
    // Walking among spikes does no harm. It takes a fall of more than 4 frames, or any downward
    // movement while stunned.
    if (player.yVel <= 0 || (player.fallTimer <= 4 && !player.stunned)) return;
    if (!player.dead) {
        bleed(player, 3);
        maul(FATAL, DeathBy::Spikes);
        player.xVel = player.yVel = 0;
    }
    if (auto* spikes = findMeeting<oSpikes>(player, player.x, player.y)) spikes->picture = sSpikesBlood;
}

}  // namespace

void meetLava(oPlayer1& player) {
    if (!findAt<oLava>(player.x, player.y + 6)) return;
    if (!player.dead) playSound(sndFlame);
    maul(FATAL, DeathBy::Lava);
    stopDead(player);
    // stopDead has just cleared both speeds; this small one lets the body sink slowly into the
    // lava.
    player.yVel = 0.1;
    player.burning = 100;
    player.depth = Depth::IN_DOORWAY;
}

bool hasFallenOut(const oPlayer1& player) {
    return player.y > room().height + CELL;
}

void fallOutOfRoom(oPlayer1& player) {
    // Once dead is set, a body still below the room isn't punished again.
    if (player.dead || !hasFallenOut(player)) return;
    maul(FATAL, DeathBy::Pit);
    stopDead(player);
    player.emptyHand();
    playSound(sndThud);
    playSound(sndDie);
}

void meetHazards(oPlayer1& player) {
    global.plife = std::max(global.plife, LOWEST_LIFE);
    // Testing visible makes the body go to pieces only once, though its life stays this low.
    if (global.plife < LAST_LIFE_IN_ONE_PIECE && player.visible) {
        bleed(player, 3);
        player.visible = false;
    }
    // A player on the way through a door, or no longer visible, is spared all the checks below.
    if (!player.visible || player.isWalkingOut()) return;

    meetSolid(player);
    meetArrow(player);
    meetRock(player);
    meetLaser(player);
    meetPsychicWave(player);
    meetExplosion(player);
    meetSpears(player);
    meetSmashTrap(player);
    meetCeilingTrap(player);
    meetSpikes(player);
}

}  // namespace umberlok
