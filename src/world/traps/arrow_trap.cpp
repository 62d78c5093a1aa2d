/*
 * Shoots arrows from traps in three ways. An ArrowTrap lays an invisible sensor in front of
 * itself, and a moving body that touches it makes the trap fire once. Repeaters shoot on a random
 * timer, and oTemp looks for prey itself in each step. A separate check travels through the room
 * and removes an arrow trap if that is the first solid it meets.
 */
#include "world/traps/arrow_trap.h"

#include <algorithm>

#include "core/common.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "creatures/enemy.h"
#include "pictures/traps.h"
#include "world/items/arrow.h"
#include "world/terrain/digging.h"
#include "world/traps/boulder.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr double ARROW_SPEED = 8;
constexpr double SENSOR_RANGE = 96;

bool isMoving(const Body& body) {
    return body.isFasterThan(0);
}

// Swinging down over a ledge counts, though the player has no speed then.
bool isMoving(const oPlayer1& player) {
    return player.isFasterThan(0) || (isPose(player.picture, &Look::lower) && player.frame > 6);
}

}  // namespace

// A body at rest leaves the sensor in place, so it can still set off the trap when it moves.
// Without a trap, the sensor goes at the first touch.
template <class Intruder>
void oArrowTrapTest::sense(const Intruder& intruder) {
    if (trapID && !isMoving(intruder)) return;
    if (trapID) trapID->fire();
    destroy();
}

DEFINE_KIND(oArrowTrapLeft, oSolid).picture(sArrowTrapLeft);
DEFINE_KIND(oArrowTrapRight, oSolid).picture(sArrowTrapRight);
DEFINE_KIND(oArrowTrapLeftLit, oArrowTrapLeft).picture(sArrowTrapLeftLit);
DEFINE_KIND(oArrowTrapRightLit, oArrowTrapRight).picture(sArrowTrapRightLit);
DEFINE_KIND(oArrowRepeaterL, oSolid).picture(sArrowRepeaterL);
DEFINE_KIND(oArrowRepeaterR, oSolid).picture(sArrowRepeaterR);
DEFINE_KIND(oTemp, oSolid).picture(sTemp);
DEFINE_KIND(oEntranceCheck, Instance).picture(sArrowTrapTest).visible(false).meets(&oEntranceCheck::reach);
DEFINE_KIND(oArrowTrapTest, Instance)
    .picture(sArrowTrapTest)
    .visible(false)
    .meets(&oArrowTrapTest::sense<oPlayer1>)
    .meets(&oArrowTrapTest::sense<oEnemy>)
    .meets(&oArrowTrapTest::sense<oItem>)
    .meets(&oArrowTrapTest::sense<oTreasure>)
    .meets(&oArrowTrapTest::sense<oMoveableSolid>)
    .meets(&oArrowTrapTest::sense<oBoulder>);

void ArrowShooter::shootFrom(double arrowX) const {
    spawn<oArrow>(arrowX, y + 4).xVel = ARROW_SPEED * sign(facing);
    playSound(sndArrowTrap);
}

// It waits a frame, until all the walls stand.
void ArrowTrap::create() {
    ArrowShooter::create();
    alarm[LAYS_SENSOR] = 1;
}

// With no wall near, a trap sees six cells to the left but only five to the right.
void ArrowTrap::onAlarm(int /*which*/) {
    const double wall = wallAhead();
    // The sensor starts at its left edge, so facing left it begins at the wall, or a cell away if
    // the wall is nearer than that.
    const double left = facing == LEFT ? std::min(wall, x - CELL) : x + CELL;
    const double span = facing == LEFT ? x - 1 - left : std::max(wall - (x + 8), 32.0) - CELL;
    auto& sensor = spawn<oArrowTrapTest>(left, y);
    // Rounds up to whole cells. Facing left from x = 200 with no wall, the search ends at 103 and
    // the span is 200 - 1 - 103 = 96, six cells of 16. Facing right it ends at 297, and 297 - 208
    // - 16 = 73 rounds up to five.
    sensor.xScale = std::ceil(span / CELL);
    sensor.trapID = this;
}

double ArrowTrap::wallAhead() const {
    // Moves a pixel at a time at half the cell's height. With no wall in range it ends one pixel
    // past SENSOR_RANGE.
    double ahead = facing == LEFT ? x - 1 : x + CELL;
    while (std::abs(ahead - x) <= SENSOR_RANGE && !solidAt(ahead, y + 8)) ahead += sign(facing);
    return ahead;
}

void ArrowTrap::fire() {
    if (fired) return;
    fired = true;
    shoot();
}

void ArrowTrap::onDestroy() {
    crumble(*this, Rubble::Tan);
    // A trap broken before it fired gives up its arrow as an item to find.
    if (!fired && leavesRemains(*this)) spawn<oArrow>(x + 8, y + 8);
}

void ArrowRepeater::create() {
    ArrowShooter::create();
    framesToShot = rand(101, 199);
}

void ArrowRepeater::step() {
    if (countDown(framesToShot)) return;
    // The counter has run out by now and is not set again, so a dead player holds back the shot.
    // Having no player at all does not.
    if (const oPlayer1* player = thePlayer(); player && player->dead) return;
    shoot();
    framesToShot = rand(100, 200);
}

void ArrowRepeater::onDestroy() {
    crumble(*this, Rubble::Tan);
}

void oTemp::step() {
    if (fired || !seesPrey()) return;
    fired = true;
    shootFrom(x - CELL);
}

bool oTemp::seesPrey() const {
    // The player and items are measured from its centre, and the rest from its corner.
    const auto isInLine = [this](const Body* body, double inset) {
        // The body must be to the left, less than 8 above or below the centre line, and less than
        // 128 away.
        return body && std::abs(body->y - (y + 8)) < 8 && body->x < x + inset &&
               pointDistance(x + inset, y + inset, body->x, body->y) < 128;
    };
    const auto movesInLine = [&](const Body* body, double inset) { return isInLine(body, inset) && isMoving(*body); };
    // Only the nearest of each kind is tested, and a moveable solid counts even at rest.
    return movesInLine(thePlayer(), 8) || movesInLine(nearest<oEnemy>(x, y), 0) ||
           isInLine(nearest<oMoveableSolid>(x, y), 0) || movesInLine(nearest<oItem>(x - CELL, y), 8);
}

void oEntranceCheck::step() {
    // Moves one cell a step in its direction until it meets a solid.
    x += CELL * sign(dir);
}

void oEntranceCheck::reach(oSolid& wall) {
    if (wall.type == "Arrow Trap") wall.destroy();
    destroy();
}

}  // namespace umberlok
