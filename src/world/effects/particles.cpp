/*
 * Moves the small debris of the game, in three families. Detritus flies, bounces and runs out of
 * life; rubble falls until it meets something solid; wisps drift until their picture has played.
 * Blood, flames and bones call oDetritus::create and oDetritus::step first and then add their own
 * rules, while dark rubble and leaves replace part of what oRubblePiece does. Limits on the number
 * alive are checked where sprays and trails are made.
 */
#include "world/effects/particles.h"

#include <algorithm>

#include "core/common.h"
#include "core/physics/solid.h"
#include "pictures/effects.h"
#include "world/terrain/blocks.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr int MOST_SPRAYED = 16;
constexpr int MOST_PARTICLES = 32;
constexpr int MOST_TRAIL_PUFFS = 12;
constexpr double TOP_SPEED = 6;

bool isBeyondView(const Instance& particle, double margin) {
    const View& shown = view();
    return particle.x < shown.x - margin || particle.x > shown.right() + margin || particle.y < shown.y - margin ||
           particle.y > shown.bottom() + margin;
}

template <class Particle>
void spray(double x, double y, int amount) {
    // The count is taken afresh before each spawn, so a spray may be cut short: with 14 about, a
    // call for 5 adds 2.
    for (int i = 0; i < amount && count<oDetritus>() < MOST_SPRAYED; ++i) spawn<Particle>(x, y);
}

}  // namespace

DEFINE_KIND(oDetritus, Body).depth(Depth::FRONT);
DEFINE_KIND(oBlood, oDetritus).picture(sBlood);
DEFINE_KIND(oFlame, oDetritus).picture(sFlame);
DEFINE_KIND(oBone, oDetritus).picture(sBone);

DEFINE_KIND(oRubblePiece, Body).depth(Depth::FRONT);
DEFINE_KIND(oRubble, oRubblePiece).picture(sRubble);
DEFINE_KIND(oRubbleSmall, oRubblePiece).picture(sRubbleSmall);
DEFINE_KIND(oRubbleDark, oRubblePiece).picture(sRubbleDark);
DEFINE_KIND(oRubbleDarkSmall, oRubbleDark).picture(sRubbleDarkSmall);
DEFINE_KIND(oDrip, oRubblePiece).picture(sDrip);
DEFINE_KIND(oLavaDrip, oRubblePiece).picture(sLavaDrip);
DEFINE_KIND(oLeaf, oRubblePiece).picture(sLeaf);

DEFINE_KIND(Wisp, Body).depth(Depth::FRONT);
DEFINE_KIND(oFlareSpark, Wisp).picture(sFlareSpark);
DEFINE_KIND(oFlameTrail, Wisp).picture(sFlameTrail);
DEFINE_KIND(oBloodTrail, Wisp).picture(sBloodTrail);
DEFINE_KIND(oBloodSpark, Wisp).picture(sBloodSpark);
DEFINE_KIND(oBubble, Wisp).picture(sBubble);
DEFINE_KIND(oPoof, Wisp).picture(sPoof);
DEFINE_KIND(oSmokePuff, Wisp).picture(sSmokePuff);
DEFINE_KIND(oBurn, Wisp).picture(sBurn);

void oDetritus::create() {
    setCollisionBounds(-4, -4, 4, 4);
    // Pieces that are spawned directly, not through spray, skip its limit of 16; this higher one
    // holds for them too.
    if (count<oDetritus>() > MOST_PARTICLES) destroy();
}

void oDetritus::step() {
    if (isBeyondView(*this, 4) || !countDown(life)) {
        destroy();
        return;
    }
    move();
    // With the bounds set in create, y - 4 is the top edge, so a piece sinks by its full height
    // before the lava takes it.
    if (findAt<oLava>(x, y - 4)) destroy();
    if (bounce) fallAndBounce(*this, grav);
}

// The difference of two equal draws puts xVel between -4 and 4, most often near 0. The gravity
// returned, 0.1 to 0.6, is the caller's to store; the body itself does not get it.
double flingUp(Body& body) {
    body.animationSpeed = 0.3;
    body.xVel = random(4);
    body.xVel -= random(4);
    body.yVel = -1 - random(2);
    return 0.1 * rand(1, 6);
}

void oDetritus::expireSooner() {
    if (yVel > TOP_SPEED) destroy();
    // Taking the smaller value keeps repeated calls from prolonging a life: 50 frames left become
    // 20, but 10 stay 10.
    if (isCollisionBottom(1)) life = std::min(life, 20);
}

// Gravity is no longer added from a speed of 6 on, but the last addition may overshoot, as 5.9 +
// 0.6 = 6.5, and that is what the speed test in expireSooner catches. A landing at 4 rebounds at
// -2; one at 1 or less comes to rest, which ends the bouncing.
void fallAndBounce(Body& body, double gravity) {
    if (body.yVel < TOP_SPEED) body.yVel += gravity;
    if (body.yVel < 0 && body.isCollisionTop(1)) body.yVel *= -0.8;
    if (body.isCollisionLeft(1) || body.isCollisionRight(1)) body.xVel *= -0.5;
    if (body.isCollisionBottom(1)) body.yVel = body.yVel > 1 ? -0.5 * body.yVel : 0;
}

void oBlood::create() {
    oDetritus::create();
    grav = flingUp(*this);
    bounce = false;
    alarm[LEAVES_TRAIL] = 1;
    alarm[STARTS_FALLING] = 1;
    alarm[RIPENS] = 5;
}

void oBlood::onAlarm(int which) {
    if (which == STARTS_FALLING) bounce = true;
    if (which == RIPENS) collectible = true;
    // With low graphics the alarm is not set again, so the first ring is also the last.
    if (which == LEAVES_TRAIL && global.graphicsHigh) {
        leaveTrail(*this, kindOf<oBloodTrail>());
        alarm[LEAVES_TRAIL] = 4;
    }
}

void oBlood::step() {
    oDetritus::step();
    expireSooner();
}

void oFlame::create() {
    oDetritus::create();
    grav = flingUp(*this);
    alarm[LEAVES_TRAIL] = 2;
}

void oFlame::onAlarm(int /*which*/) {
    leaveTrail(*this, kindOf<oFlameTrail>());
    alarm[LEAVES_TRAIL] = 2;
}

void oFlame::step() {
    oDetritus::step();
    expireSooner();
    if (findMeeting<oWater>(*this, x, y)) destroy();
}

void oFlame::onDestroy() {
    spawn<oSmokePuff>(x, y);
}

void oBone::create() {
    oDetritus::create();
    grav = flingUp(*this);
}

void oBone::step() {
    oDetritus::step();
    // The new picture doubles as the mark that the bone has landed: animationEnd ignores the end
    // of the flying picture and destroys the bone after this one.
    if (isCollisionBottom(1)) picture = sSmokePuff;
}

void oBone::animationEnd() {
    if (picture == sSmokePuff) destroy();
}

void scrCreateBlood(double x, double y, int drops) {
    spray<oBlood>(x, y, drops);
}

void scrCreateFlame(double x, double y, int flames) {
    spray<oFlame>(x, y, flames);
}

void oRubblePiece::create() {
    type = "NONE";
    yAcc = 0.6;
}

void oRubblePiece::step() {
    x += xVel;
    fall();
    if (findAt<oWaterSwim>(x, y)) {
        // The default sets yVel back to 0.2 after fall() has added yAcc, so a piece in water sinks
        // evenly by 0.2 a frame instead of speeding up.
        meetWater();
    } else if (findAt<oLava>(x, y)) {
        destroy();
    }
    if (solidAt(x, y) || isBeyondView(*this, 32)) destroy();
}

void oRubblePiece::fall() {
    y += yVel;
    yVel += yAcc;
}

// Leaves out the sideways move and the tests for water, lava and view of oRubblePiece::step, so
// these pieces go on falling off screen until the room's lower edge.
void oRubbleDark::step() {
    fall();
    if (bounds().top >= room().height || findAt<oBrick>(x, y) || findAt<oBlock>(x, y)) destroy();
}

void oDrip::create() {
    oRubblePiece::create();
    type = "Drip";
}

void oLeaf::create() {
    type = "Leaf";
    yVel = 0.4;
    yAcc = 0.01;
    animationSpeed = 0.2;
}

void oLeaf::meetWater() {
    // fall() adds 0.01 again on the next frame, but moves the leaf before that, and this reset
    // follows; so the leaf stays at its height.
    yVel = 0;
    picture = sLeafStill;
}

void dripFrom(const Instance& cell, const KindInfo& drop) {
    for (int i = 0; i < 3; ++i) {
        const Point at{cell.x + rand(0, CELL), cell.y + rand(0, CELL)};
        spawn(drop, at.x, at.y);
    }
}

void Wisp::step() {
    x += xVel;
    y += yVel;
}

void oBloodSpark::create() {
    yVel = -0.2 * rand(1, 3);
    animationSpeed = 0.5;
}

void oBubble::create() {
    yVel = -0.1 * rand(1, 3);
    animationSpeed = 0.2;
}

void oBubble::step() {
    Wisp::step();
    if (!findAt<oWater>(x, y)) destroy();
}

void oSmokePuff::create() {
    yVel = -0.1;
    animationSpeed = 0.4;
}

void oBurn::step() {
    Wisp::step();
    if (solidAt(x, y)) destroy();
}

void leaveTrail(const Instance& source, const KindInfo& trail) {
    if (query::count(trail) < MOST_TRAIL_PUFFS) spawn(trail, source.x, source.y);
}

void kickUpDust(double x, double y) {
    for (const int side : {-1, 1}) spawn<oPoof>(x + 4 * side, y).xVel = 0.4 * side;
}

}  // namespace umberlok
