#include "world/items/arrow.h"

#include "core/common.h"
#include "creatures/impact.h"
#include "frontend/scenes/archery.h"
#include "pictures/items.h"
#include "world/effects/explosion.h"

namespace umberlok {
namespace {

// What an arrow must have left after rebounding at half speed: only a fully drawn bow shoots that hard.
constexpr double LODGING_SPEED = 6;

}  // namespace

DEFINE_KIND(Dart, oItem);
DEFINE_KIND(oArrow, Dart).picture(sArrowRight);
DEFINE_KIND(oFishBone, Dart).picture(sFishBone);

void Dart::create() {
    oItem::create();
    setCollisionBounds(-4, -4, 4, 4);
    myGrav = 0.2;
}

void Dart::takeBlast(Point /*centre*/) {
    destroy();
}

void Dart::strike() {
    const bool hitCreature = strikeCreature(*this, Missile::Item) == Impact::Struck;
    if (hitCreature) pierceCreature();
    const bool hitDamsel = strikeDamsel(*this, Missile::Item) == Impact::Struck;
    if (hitCreature || hitDamsel) destroy();
}

void oArrow::create() {
    Dart::create();
    type = "Arrow";
}

void oArrow::step() {
    Dart::step();
    if (xVel != 0) {
        angle = pointDirection(0, 0, xVel, yVel);
    } else if (!stuck) {
        angle = 0;
    }
    if (isRoom(rMoon)) stickInTarget();
}

void oArrow::onAlarm(int which) {
    Dart::onAlarm(which);
    if (which != EXPLODES) return;
    explode(x, y);
    destroy();
}

void oArrow::draw() {
    drawPicture(picture, frame, x, y, {.angle = angle});
}

void oArrow::tieBombOn(int fuseFrames) {
    picture = sBombArrowRight;
    alarm[EXPLODES] = std::max(fuseFrames, 1);
}

void oArrow::meetWalls() {
    if (std::abs(xVel) <= LODGING_SPEED || (!colLeft && !colRight)) {
        Dart::meetWalls();
        return;
    }
    x += colLeft ? -2 : 2;
    xVel = yVel = 0;
    stuck = true;
}

void oArrow::pierceCreature() {
    if (picture == sBombArrowRight) explode(x, y);
}

void oArrow::stickInTarget() {
    for (const oTarget& target : all<oTarget>()) {
        if (x <= target.x || std::abs(y - target.y) >= 16 || distanceBetween(*this, target) >= 4) continue;
        x = target.x + 4;
        xVel = yVel = 0;
        return;
    }
}

void oFishBone::create() {
    Dart::create();
    type = "Fish Bone";
}

}  // namespace umberlok
