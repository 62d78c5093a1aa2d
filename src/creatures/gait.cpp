/*
 * Steers creatures by setting their speed, facing and counter, and leaves the moving itself to the
 * caller. Walkers probe the cells beside them for wall and floor, while fliers take a heading
 * toward the prey and bend it round obstacles. The resting helpers share the creature's counter,
 * so it cannot serve another wait during a rest.
 */
#include "creatures/gait.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"

namespace umberlok {
namespace {

constexpr double UP = 90;
constexpr double DOWN = 270;

// The first pixel column outside the cell, on either side.
double columnBeside(const oEnemy& creature, Facing side) {
    return creature.x + (side == LEFT ? -1 : CELL);
}

bool isBarred(const oEnemy& creature, Facing side) {
    return hasWallBeside(creature, side) || !hasFloorBeside(creature, side);
}

// Straight at the prey, but along any wall, ceiling or floor that is in the way, and never down into water.
double flightHeading(const oEnemy& flier, const oPlayer1& prey) {
    const Point centre{flier.x + 8, flier.y + 8};
    const bool above = prey.y < centre.y;
    const bool below = prey.y > centre.y;
    double heading = pointDirection(centre.x, centre.y, prey.x, prey.y);
    // A wall in the way turns the flight up or down along it. Prey at the same height counts as
    // below.
    if ((prey.x > centre.x && flier.isCollisionRight(1)) || (prey.x < centre.x && flier.isCollisionLeft(1))) {
        heading = above ? UP : DOWN;
    }
    // Comes second and so overrides the wall rule. The 8 pixel margin keeps a flier from sliding
    // to and fro when the prey is nearly straight above or below.
    if (std::abs(prey.x - flier.x) > 8 &&
        ((above && flier.isCollisionTop(1)) || (below && flier.isCollisionBottom(1)))) {
        heading = prey.x < centre.x ? 180 : 0;
    }
    // Headings over 180 point downward. With water under it, a heading of 225 becomes 90.
    return heading > 180 && findAt<oWater>(centre.x, centre.y + 8) ? UP : heading;
}

}  // namespace

Facing randomFacing() {
    return rand(0, 1) == 0 ? LEFT : RIGHT;
}

void setCourse(Body& body, double heading, double speed) {
    body.xVel = speed * cosDegrees(heading);
    // Headings run counterclockwise while y grows downward, hence the minus: 90 at speed 2 gives a
    // yVel of -2.
    body.yVel = -speed * sinDegrees(heading);
}

bool hasWallBeside(const oEnemy& creature, Facing side) {
    return solidAt(columnBeside(creature, side), creature.y);
}

bool hasFloorBeside(const oEnemy& creature, Facing side) {
    return solidAt(columnBeside(creature, side), creature.y + CELL);
}

// Squeezed between two walls it drifts right, as the left test has the last word.
void glanceOffWalls(oEnemy& creature) {
    if (creature.isCollisionRight(1)) creature.xVel = -1;
    if (creature.isCollisionLeft(1)) creature.xVel = 1;
}

void turnAtWall(oEnemy& creature) {
    if (creature.isCollisionLeft(1) || creature.isCollisionRight(1)) creature.facing = opposite(creature.facing);
}

void turnAtLedge(oEnemy& creature) {
    // A wall ahead also ends the matter here, since turning at walls is left to turnAtWall().
    if (hasWallBeside(creature, creature.facing) || hasFloorBeside(creature, creature.facing)) return;
    creature.facing = opposite(creature.facing);
}

void creep(oEnemy& creature) {
    // Barred means a wall or a missing floor. With just one side barred it keeps walking the way
    // it faces, so the caller must see to the turning.
    if (isBarred(creature, LEFT) && isBarred(creature, RIGHT)) {
        creature.facing = hasWallBeside(creature, LEFT) ? RIGHT : LEFT;
        creature.xVel = 0;
    } else {
        creature.xVel = sign(creature.facing);
    }
}

// Counts down as well as asking, so it should be called once a step. The new facing is drawn only
// when the rest ends.
bool restIsOver(oEnemy& creature) {
    countDown(creature.counter);
    if (creature.counter > 0) return false;
    creature.facing = randomFacing();
    return true;
}

bool stopsToRest(oEnemy& creature) {
    // At one chance in a hundred per call, a stroll lasts about 100 steps on average.
    if (!oneIn(100)) return false;
    startRest(creature);
    return true;
}

void startRest(oEnemy& creature) {
    creature.counter = rand(20, 50);
    creature.xVel = 0;
}

void leapAtPlayer(oEnemy& creature, double fromX, double xSpeed, double upSpeed) {
    const oPlayer1* player = thePlayer();
    // Without a player the leap goes to the right.
    creature.xVel = player && player->x < fromX ? -xSpeed : xSpeed;
    creature.yVel = -upSpeed;
}

void flapToward(oEnemy& flier, const oPlayer1& prey, double speed) {
    // Near water, prey at the same height or lower leaves the present speed untouched.
    if (findAt<oWater>(flier.x, flier.y + 12) && prey.y >= flier.y) return;
    setCourse(flier, flightHeading(flier, prey), speed);
}

}  // namespace umberlok
