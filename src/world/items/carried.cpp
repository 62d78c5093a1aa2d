#include "world/items/carried.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "pictures/items.h"
#include "world/effects/particles.h"
#include "world/terrain/liquids.h"

namespace umberlok {

DEFINE_KIND(oRock, oItem).picture(sRock);
DEFINE_KIND(oMattockHead, oItem).picture(sMattockHead);
DEFINE_KIND(Sparkler, oItem);
DEFINE_KIND(oFlare, Sparkler).picture(sFlare);
DEFINE_KIND(oLampItem, oItem).picture(sLampItem);
DEFINE_KIND(oLampRedItem, oLampItem).picture(sLampRedItem);
DEFINE_KIND(oKey, oItem).picture(sKeyRight);

void oRock::create() {
    oItem::create();
    type = "Rock";
}

void oMattockHead::create() {
    oItem::create();
    type = "Mattock Head";
}

void Sparkler::create() {
    oItem::create();
    alarm[SPARKS] = 1;
}

void Sparkler::step() {
    oItem::step();
    if (destroyed() || !findAt<oWater>(x, y)) return;
    splash(x, y);
    goOut();
}

void Sparkler::onAlarm(int which) {
    oItem::onAlarm(which);
    if (which != SPARKS) return;
    spawn<oFlareSpark>(scattered(x, y - sparkHeight, 3));
    alarm[SPARKS] = 2;
}

void oFlare::create() {
    Sparkler::create();
    type = "Flare";
    animationSpeed = 0.3;
}

void oFlare::step() {
    Sparkler::step();
    if (const oPlayer1* player = thePlayer()) distToPlayer = distanceBetween(*this, *player);
}

void oLampItem::create() {
    oItem::create();
    type = "Lamp";
    heavy = true;
    trigger = true;
    value = 1000;
}

void oKey::create() {
    oItem::create();
    type = "Key";
}

void oKey::step() {
    oItem::step();
    turnWithHand(sKeyLeft, sKeyRight);
}

}  // namespace umberlok
