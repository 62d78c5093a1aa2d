#include "world/items/bomb.h"

#include <utility>

#include "core/common.h"
#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "creatures/shop/shop_rules.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/creatures.h"
#include "pictures/items.h"
#include "world/effects/explosion.h"
#include "world/effects/particles.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr int SLOW_FUSE_FRAMES = 80;
constexpr int FAST_FUSE_FRAMES = 40;
constexpr int FROG_FUSE_FRAMES = 120;
constexpr double ALARMING_RANGE = 96;

void alarmShopkeepers(const oItem& bomb) {
    if (bomb.armed && distanceTo<oShopkeeper>(bomb) < ALARMING_RANGE && isInShop(bomb.x, bomb.y)) {
        angerEveryShopkeeper(Offence::Bomb);
    }
}

}  // namespace

DEFINE_KIND(oBomb, oItem).picture(sBomb);
DEFINE_KIND(oFireFrogBomb, oItem).picture(sFireFrogBomb);

void oBomb::create() {
    oItem::create();
    type = "Bomb";
}

void oBomb::step() {
    oItem::step();
    if (sticky) {
        depth = Depth::FRONT;
    } else if (isLit()) {
        depth = Depth::PLAYER - 1;
    }
    alarmShopkeepers(*this);
}

void oBomb::endStep() {
    if (held) dropOff();
    if (!enemyID) return;
    x = enemyID->x + offsetFromHost.x;
    y = enemyID->y + offsetFromHost.y;
}

void oBomb::onAlarm(int which) {
    oItem::onAlarm(which);
    if (which == FUSE_BURNS_LOW) {
        lightShortFuse(FAST_FUSE_FRAMES);
    } else if (which == EXPLODES) {
        explode(x, y);
        destroy();
    }
}

void oBomb::onDestroy() {
    oItem::onDestroy();
    dropOff();
}

void oBomb::takeBlast(Point centre) {
    lightShortFuse(rand(4, 8));
    dropOff();
    if (y < centre.y) yVel = -rand(2, 4);
    xVel = sign(facingToward(centre.x, x)) * rand(2, 4);
}

void oBomb::light() {
    picture = sBombArmed;
    animationSpeed = 0.2;
    armed = true;
    alarm[FUSE_BURNS_LOW] = SLOW_FUSE_FRAMES;
}

void oBomb::lightShortFuse(int frames) {
    picture = sBombArmed;
    animationSpeed = 1;
    alarm[EXPLODES] = frames;
}

bool oBomb::isLit() const {
    return picture == sBombArmed;
}

void oBomb::meetWalls() {
    if (!sticky || !isLit()) {
        oItem::meetWalls();
    } else if (colLeft || colRight || colTop || colBot) {
        xVel = yVel = 0;
        if (colBot) ++y;
    }
}

void oBomb::meetCeiling() {
    if (!sticky || !isLit()) oItem::meetCeiling();
}

void oBomb::sinkOutOfSight() {
    spawn<oExplosion>(x, y);
    for (int i = 0; i < 3; ++i) spawn<oFlame>(x, y);
    destroy();
}

void oBomb::strike() {
    if (!sticky) {
        oItem::strike();
    } else if (findAround<oEnemy>(x, y, 2)) {
        clingTo(*nearest<oEnemy>(x, y));
    } else if (findAround<oDamsel>(x, y, 2)) {
        clingTo(*nearest<oDamsel>(x, y));
    }
}

void oBomb::clingTo(Carryable& host) {
    dropOff();
    enemyID = &host;
    host.bombID = this;
    offsetFromHost = {x - host.x, y - host.y};
}

void oBomb::dropOff() {
    if (enemyID && enemyID->bombID == this) enemyID->bombID = nullptr;
    enemyID = nullptr;
}

void oFireFrogBomb::create() {
    oItem::create();
    type = "Fire Frog Bomb";
    heavy = true;
    setCollisionBounds(-6, -4, 6, 8);
    alarm[EXPLODES] = FROG_FUSE_FRAMES;
}

void oFireFrogBomb::step() {
    oItem::step();
    alarmShopkeepers(*this);
    const bool wasSwimming = std::exchange(swimming, findAt<oWaterSwim>(x, y) != nullptr);
    if (swimming && !wasSwimming) splash(x, y);
}

void oFireFrogBomb::onAlarm(int which) {
    oItem::onAlarm(which);
    if (which != EXPLODES) return;
    bleed(x, y, 3);
    explode(x, y);
    destroy();
}

}  // namespace umberlok
