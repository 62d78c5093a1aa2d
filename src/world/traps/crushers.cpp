/*
 * Four kinds of block run small state machines kept in their status. The thwomp and the smash trap
 * watch for the player themselves, while the ceiling trap and the door stay idle until release is
 * called. The thwomp and the door fall by setting yVel through plummet and are then lifted out of
 * the floor while they wait. The smash trap and the ceiling trap change their position directly
 * instead.
 */
#include "world/traps/crushers.h"

#include <algorithm>
#include <array>

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/temple/tomb_lord.h"
#include "pictures/terrain.h"
#include "pictures/traps.h"
#include "world/terrain/digging.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

// By oSmashTrap::Direction.
constexpr std::array<Point, 4> HEADINGS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
// This is also the order in which sides are tried, so when a player fits two of them, the earlier
// unblocked one wins.
constexpr std::array DIRECTIONS{oSmashTrap::GOES_RIGHT, oSmashTrap::GOES_DOWN, oSmashTrap::GOES_LEFT,
                                oSmashTrap::GOES_UP};

// Gathers speed, and tells whether it has come down on something.
bool plummet(oMovingSolid& block) {
    // From rest the speed goes 1, 2, 3 and so on, reaching 6 on the sixth call.
    constexpr double TOP_SPEED = 6;
    const bool landed = block.isCollisionBottom(1);
    block.yVel = landed ? 0 : std::min(block.yVel + 1, TOP_SPEED);
    return landed;
}

// Nothing stops a moving solid at the floor, so it lands too deep.
void riseOutOfFloor(oMovingSolid& block) {
    if (block.isCollisionBottom(1)) --block.y;
}

}  // namespace

DEFINE_KIND(oThwompTrap, oMovingSolid).picture(sThwompTrap);
DEFINE_KIND(oSmashTrap, oMovingSolid).picture(sSmashTrap);
DEFINE_KIND(oSmashTrapLit, oSmashTrap).picture(sSmashTrapLit);
DEFINE_KIND(oCeilingTrap, oMovingSolid).picture(sBlock);
DEFINE_KIND(oDoor, oMovingSolid).picture(sDoor).depth(Depth::BURIED);

void oThwompTrap::create() {
    oMovingSolid::create();
    viscidTop = true;
    setCollisionBounds(0, 0, 16, 16);
}

// The states follow one another in a ring: IDLE, DROP, WAIT, RETURN and back to IDLE.
void oThwompTrap::step() {
    switch (status) {
        case IDLE:
            if (seesPlayerBelow()) status = DROP;
            break;
        case DROP:
            if (!plummet(*this)) break;
            status = WAIT;
            counter = 100;
            break;
        case WAIT:
            riseOutOfFloor(*this);
            // Counting from 100, the climb starts on the hundredth step of waiting.
            if (--counter > 0) break;
            status = RETURN;
            // Set once and left alone, this speed carries the block up until RETURN finds the
            // ceiling a pixel above.
            yVel = -1;
            break;
        case RETURN:
            if (!isCollisionTop(1)) break;
            status = IDLE;
            yVel = 0;
            break;
    }
}

// It watches under its left edge, not its middle.
bool oThwompTrap::seesPlayerBelow() const {
    const oPlayer1* player = thePlayer();
    return player && player->y > y && std::abs(player->x - x) < 8 && distanceBetween(*this, *player) < 96;
}

void oSmashTrap::create() {
    oMovingSolid::create();
    viscidTop = true;
    setCollisionBounds(1, 1, 15, 15);
    dir = DIRECTIONS[rand(0, 3)];
}

void oSmashTrap::step() {
    // Out of view the trap is frozen, its rest counter included.
    if (!view().contains(x, y, CELL)) return;
    if (status == IDLE) {
        countDown(counter);
        if (const oPlayer1* player = thePlayer(); player && counter == 0) watchFor(*player);
    } else if (status == ATTACK) {
        charge();
    } else {
        // It goes down by hand until lava covers the point just above its top edge, and only then
        // is it destroyed.
        y += oMoveableSolid::SINKING_SPEED;
        if (findAt<oLava>(x, y - 1)) destroy();
    }
    // Tested last, so lava overrides whatever state this step has just chosen. No branch above
    // leads back out of SINKING.
    if (findIn<oLava>(x + 1, y + 1, x + 15, y + 15)) status = SINKING;
}

void oSmashTrap::watchFor(const oPlayer1& prey) {
    if (pointDistance(x, y, prey.x, prey.y) >= 90) return;
    const Point offset{prey.x - (x + 8), prey.y - (y + 8)};
    for (const Direction side : DIRECTIONS) {
        const Point heading = HEADINGS[side];
        // The offset is split into a part along the heading and a part across it. For a trap at
        // (100, 100) and prey at (150, 112) the offset is (42, 4): to the right that is 42 ahead
        // and 4 aside, so it charges right unless a wall is within 2 pixels.
        const double ahead = offset.x * heading.x + offset.y * heading.y;
        const double aside = heading.x == 0 ? offset.x : offset.y;
        if (ahead <= 0 || std::abs(aside) >= 8 || isBlocked(side, 2)) continue;
        status = ATTACK;
        dir = side;
        return;
    }
}

void oSmashTrap::charge() {
    constexpr double ACCELERATION = 0.5;
    constexpr double TOP_SPEED = 4;
    // Both probes are read before the trap moves. A frame that meets a wall therefore still counts
    // as touching, and the charge can end in the next frame at the earliest.
    const bool atWall = isBlocked(dir, 1);
    const bool touching = std::ranges::any_of(DIRECTIONS, [this](Direction side) { return isBlocked(side, 1); });

    // The speed climbs by half a pixel to 4 on the eighth step, and drops to nothing once
    // something is hit.
    speed = hit ? 0 : std::min(speed + ACCELERATION, TOP_SPEED);
    advance(speed);
    // The speed may have carried it into the wall, so it backs off by 3 pixels while still close
    // and by 1 otherwise.
    if (atWall) advance(isBlocked(dir, 2) ? -3 : -1);
    hit = hit || atWall || findIn<oTombLord>(x - 1, y - 1, x + 17, y + 17);
    // It stays in ATTACK until it is clear of solids on all four sides, then rests for 50 counts
    // before it watches again.
    if (!hit || touching) return;
    status = IDLE;
    speed = 0;
    hit = false;
    counter = 50;
}

void oSmashTrap::advance(double pixels) {
    x += HEADINGS[dir].x * pixels;
    y += HEADINGS[dir].y * pixels;
}

bool oSmashTrap::isBlocked(Direction side, int distance) const {
    // Indexed by Direction, so the order must match the enum, as it must in HEADINGS.
    constexpr std::array PROBES{&Body::isCollisionRight, &Body::isCollisionBottom, &Body::isCollisionLeft,
                                &Body::isCollisionTop};
    return (this->*PROBES[side])(distance);
}

void oSmashTrap::onDestroy() {
    crumble(*this, Rubble::Tan);
}

void oCeilingTrap::create() {
    oMovingSolid::create();
    viscidTop = true;
    setCollisionBounds(0, 0, 16, 16);
    animationSpeed = 0.4;
}

void oCeilingTrap::release() {
    status = DROP;
    yVel = 0.5;
}

void oCeilingTrap::step() {
    if (status == DROP) {
        creepDown();
    } else if (status == WAIT) {
        riseOutOfFloor(*this);
    }
}

// The descent is made by adding to y each time the counter runs out, so the speed that release
// gave is cleared here.
void oCeilingTrap::creepDown() {
    if (!countDown(counter)) {
        counter = FRAMES_BETWEEN_PIXELS;
        ++y;
    }
    yVel = 0;
    // The probe sits under the middle, one pixel below the block's 16 pixel height.
    if (solidAt(x + 8, y + 17)) status = WAIT;
    // The plain block changes to the picture of growing spikes, and animationEnd then swaps in the
    // finished one.
    if (picture == sBlock) picture = sCeilingTrapS;
}

void oCeilingTrap::animationEnd() {
    if (picture == sCeilingTrapS) picture = sCeilingTrap;
}

void oCeilingTrap::onDestroy() {
    crumble(*this, Rubble::Tan);
}

void oDoor::create() {
    oMovingSolid::create();
    viscidTop = true;
    setCollisionBounds(1, 0, 15, 32);
}

void oDoor::release() {
    status = DROP;
    yVel = 1;
}

void oDoor::step() {
    if (status == WAIT) {
        riseOutOfFloor(*this);
    } else if (status == DROP && plummet(*this)) {
        status = WAIT;
        // Once down, it moves from the buried depth to that of the terrain.
        depth = Depth::TERRAIN;
    }
}

void oDoor::onDestroy() {
    for (int i = 0; i < 2; ++i) spawnSmallRubble({x + 8 + randSpread(4), y + 16 + randSpread(8)}, Rubble::Tan);
}

}  // namespace umberlok
