/*
 * Sends a ghost straight at the player until it touches him, then lets it fade away. Summoning
 * places it just outside the view, haunting moves it, and the end of each animation settles a turn
 * or removes it.
 */
#include "creatures/cave/ghost.h"

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/creatures.h"
#include "world/items/breakables.h"

namespace umberlok {

DEFINE_KIND(oGhost, oEnemy).picture(sGhostRight).depth(Depth::FOREMOST);

void oGhost::create() {
    oEnemy::create();
    deathRow = DeathBy::Ghost;
    invincible = true;
    status = ATTACK;
    facing = RIGHT;  // for good: it turns by its pictures
}

void oGhost::step() {
    if (hp < 1) {
        ++global.kills;
        destroy();
    } else if (const oPlayer1* player = thePlayer(); player && status == ATTACK) {
        haunt(*player);
    }
}

void oGhost::haunt(const oPlayer1& player) {
    const double heading = pointDirection(x + 8, y + 8, player.x, player.y);
    x += cosDegrees(heading);
    // The sine is subtracted because y grows downward. The position is changed directly, so no
    // wall stops it, and it always covers one pixel a step.
    y -= sinDegrees(heading);

    const bool onItsLeft = player.x < x + 8;
    // Only a settled picture that faces the wrong way starts a turn. The turning pictures match
    // neither, so a turn is not begun afresh each step.
    if (picture == (onItsLeft ? sGhostRight : sGhostLeft)) {
        play(onItsLeft ? sGhostTurnLeft : sGhostTurnRight, animationSpeed);
    }
}

void oGhost::animationEnd() {
    if (picture == sGhostTurnLeft) picture = sGhostLeft;
    if (picture == sGhostTurnRight) picture = sGhostRight;
    if (picture == sGhostDisappear) destroy();
}

void oGhost::touchPlayer(oPlayer1& player) {
    if (player.invincible != 0) return;
    scatterSkeleton(player.x, player.y).y -= 2;
    consumePlayer(player, 2);
    // It stops haunting here, and animationEnd destroys it once it has faded.
    status = IDLE;
    play(sGhostDisappear, 0.2);
    playSound(sndGhost);
}

void summonGhost() {
    const oPlayer1* player = thePlayer();
    if (global.ghostExists || !player) return;
    // It comes from the side that the player is nearer to.
    const bool fromRight = player->x > room().width / 2.0;
    spawn<oGhost>(fromRight ? view().right() + 8 : view().x - 32, view().y + std::floor(view().height / 2.0));
    global.ghostExists = true;
}

}  // namespace umberlok
