#include "core/game.h"

#include "core/common.h"
#include "core/physics/world_step.h"
#include "engine/runtime.h"
#include "levelgen/level_start.h"

// STUB

namespace umberlok {

DEFINE_KIND(oGame, Instance).order(-2).depth(Depth::OVERLAY);

oGame* theGame() {
    return first<oGame>();
}

int physicsTime() {
    const oGame* game = theGame();
    return game ? game->time : static_cast<int>(runtime().frameCount());
}

void oGame::create() {
    if (global.gameStart) scrInitLevel();
}

void oGame::step() {
    ++time;
    gameStepEvent();
}

}  // namespace umberlok
