#include "support/boss.h"

#include "creatures/bosses/olmec.h"
#include "creatures/enemy.h"

namespace umberlok {
namespace {

// Keeps the player out of harm's way, but for one frame under the boss as each of its hops begins.
void lure(oPlayer1& player, const oOlmec& boss) {
    destroyAll<oEnemy>();
    global.plife = 4;
    player.makeActive();
    player.fallTimer = 0;
    const bool showsBait = boss.status == oOlmec::RECOVER && boss.yVel > -3 && boss.yVel < -2.5;
    player.x = showsBait ? boss.x + 32 : 600;
    player.y = showsBait ? boss.y + 74 : 420;
}

}  // namespace

bool lureBossIntoLava(Game& game) {
    const Ref<oOlmec> boss = &Game::only<oOlmec>();
    const auto hasSunk = [&] {
        if (boss) lure(game.player(), *boss);
        return !boss;
    };
    return game.runUntil(hasSunk, 6000);
}

}  // namespace umberlok
