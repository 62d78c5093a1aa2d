/*
 * Gives each popup its lifetime and rising speed through showFor: alarm 0 destroys the popup when
 * it rings, and until then Popup::step lifts it by risingSpeed.
 */
#include "world/effects/popups.h"

#include <cmath>

#include "core/common.h"
#include "pictures/effects.h"
#include "pictures/items.h"

namespace umberlok {

DEFINE_KIND(Popup, oDrawnSprite).depth(Depth::FRONT);
DEFINE_KIND(oSmallCollect, Popup).picture(sSmallCollect);
DEFINE_KIND(oBigCollect, Popup).picture(sBigCollect);
DEFINE_KIND(oItemsGet, Popup).picture(sItemsGet);
DEFINE_KIND(oHeart, Popup).picture(sHeartRising);

void Popup::showFor(int frames, double speed) {
    alarm[0] = frames;
    risingSpeed = speed;
}

void oSmallCollect::create() {
    showFor(30, 1);
    // A whole y, such as 13 from 12.3, stays whole at 1 pixel a frame.
    y = std::ceil(y);
    animationSpeed = 0.4;
}

void oBigCollect::create() {
    showFor(30, 1);
}

void oItemsGet::create() {
    showFor(40, 0);
    animationSpeed = 0.8;
}

void oHeart::create() {
    showFor(30, 0.5);
}

}  // namespace umberlok
