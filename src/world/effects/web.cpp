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
    .meets(&oWeb::catchItem)
    .meets(&oWeb::catchCreature)
    .meets(&oWeb::catchTreasure)
    .meets(&oWeb::catchRubble)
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

void oWeb::catchItem(oItem& item) {
    if (!item.held && item.type != "Rope") halt(item);
}

void oWeb::catchCreature(oEnemy& creature) {
    if (creature.type == "Spider" || creature.type == "Giant Spider") return;
    halt(creature);
    if (creature.type == "Magma Man") destroy();
    if (creature.type == "Shopkeeper" && creature.hp > 0) creature.status = oShopkeeper::ATTACK;
}

void oWeb::catchTreasure(oTreasure& treasure) {
    halt(treasure);
}

void oWeb::catchRubble(oRubblePiece& piece) {
    halt(piece);
    piece.animationSpeed = 0;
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
