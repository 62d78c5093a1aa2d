/*
 * Walks a snake along its ledge, with rests in between. Each step moves and checks for death
 * before the state sets the next speed.
 */
#include "creatures/cave/snake.h"

#include "core/common.h"
#include "creatures/gait.h"
#include "pictures/creatures.h"

namespace umberlok {

DEFINE_KIND(oSnake, oEnemy).picture(sSnakeWalkL);

void oSnake::create() {
    oEnemy::create();
    type = "Snake";
    deathRow = DeathBy::Snake;
    facing = RIGHT;
    xVel = 2.5;
    setCollisionBounds(2, 0, 14, 16);
}

void oSnake::step() {
    if (!reactToWorld()) return;
    move();
    applyGravity();
    if (hp < 1 || isBuried()) {
        dieInBlood(KillOf::Snake, global.snakes);
        return;
    }

    if (isCollisionBottom(1)) yVel = 0;
    if (status == WALK) {
        crawl();
    } else if (restIsOver(*this)) {
        status = WALK;
    }
    riseOutOfSolid();
    animationSpeed = xVel == 0 ? 0.2 : 0.4;
}

void oSnake::crawl() {
    turnAtWall(*this);
    // This tests the side it faces after any turn at a wall, so a drop there turns it back once
    // more.
    if (!hasFloorBeside(*this, facing)) facing = opposite(facing);
    creep(*this);
    if (stopsToRest(*this)) status = IDLE;
}

}  // namespace umberlok
