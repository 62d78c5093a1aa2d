#include "world/effects/web.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/effects.h"
#include "world/effects/shots.h"
#include "world/items/item.h"
#include "world/items/melee.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

void halt(Body& body) {
    body.xVel = 0;
    body.yVel = 0;
}

oWeb* webAt(const Body& body) {
    return findMeeting<oWeb>(body, body.x, body.y);
}

void catchItems() {
    for (oItem& item : all<oItem>()) {
        if (item.isFasterThan(0) && !item.held && item.type != "Rope" && webAt(item)) halt(item);
    }
}

void catchCreatures() {
    for (oEnemy& creature : all<oEnemy>()) {
        oWeb* web = webAt(creature);
        if (!web || creature.type == "Spider" || creature.type == "Giant Spider") continue;
        halt(creature);
        if (creature.type == "Magma Man") web->destroy();
        if (creature.type == "Shopkeeper" && creature.hp > 0) creature.status = oShopkeeper::ATTACK;
    }
}

void catchTreasure() {
    for (oTreasure& treasure : all<oTreasure>()) {
        if (treasure.isFasterThan(0) && webAt(treasure)) halt(treasure);
    }
}

void catchRubble() {
    for (oRubblePiece& piece : all<oRubblePiece>()) {
        if (!webAt(piece)) continue;
        halt(piece);
        piece.animationSpeed = 0;
    }
}

}  // namespace

template <class Obstacle>
void oWebBall::stickTo(const Obstacle& obstacle) {
    if (obstacle.type == "Giant Spider") return;
    picture = sWebCreate;
    halt(*this);
}

DEFINE_KIND(oWeb, oDrawnSprite)
    .picture(sWeb)
    .depth(Depth::WEB)
    .fixed()
    .meets(&oWeb::tear<oWater>)
    .meets(&oWeb::tear<oSlash>)
    .meets(&oWeb::tear<oLaser>);
DEFINE_KIND(oWebBall, Body)
    .picture(sWebBall)
    .depth(Depth::WEB)
    .meets(&oWebBall::stickTo<oWeb>)
    .meets(&oWebBall::stickTo<oItem>)
    .meets(&oWebBall::stickTo<oWater>)
    .meets(&oWebBall::stickTo<oSolid>)
    .meets(&oWebBall::stickTo<oEnemy>);

void oWeb::step() {
    alpha = life / FULL_LIFE;
    if (dying) life -= 0.02;
    if (life <= 1) destroy();
}

// The oldest web does the catching for all: it is far cheaper for what moves to look up the web at its place than for
// each web to search everything that moves.
void oWeb::endStep() {
    if (first<oWeb>() != this) return;
    catchItems();
    catchCreatures();
    catchTreasure();
    catchRubble();
}

void oWebBall::create() {
    yVel = -(random(3) + 1);
    xVel = rand(1, 3);
    if (oneIn(2)) xVel = -xVel;
    life = rand(20, 100);
}

void oWebBall::step() {
    x += xVel;
    y += yVel;
    if (yVel < 6) yVel += 0.2;
    if (!countDown(life)) picture = sWebCreate;
}

void oWebBall::animationEnd() {
    if (picture != sWebCreate) return;
    spawn<oWeb>(x - 8, y - 8).dying = true;
    destroy();
}

}  // namespace umberlok
