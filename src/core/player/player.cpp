#include "core/player/player.h"

#include "core/common.h"
#include "core/player/look.h"
#include "pictures/player.h"

namespace umberlok {

DEFINE_KIND(oPlayer1, oCharacter).picture(sStandLeft).order(-1).depth(Depth::PLAYER);

oPlayer1* thePlayer() {
    return first<oPlayer1>();
}

void oPlayer1::create() {
    oCharacter::create();
}
void oPlayer1::beginStep() {}
void oPlayer1::onAlarm(int which) {
    oCharacter::onAlarm(which);
}
void oPlayer1::step() {
    wearOffInvincibility();
    fallTimer = yVel > 0 ? fallTimer + 1 : 0;
    if (state != DUCKTOHANG && !isDown() && active) characterStepEvent();
}
void oPlayer1::endStep() {}
void oPlayer1::animationEnd() {
    if (state == DUCKTOHANG) finishLowering();
}
bool oPlayer1::isWalkingOut() const {
    return isPose(picture, &Look::exit);
}
bool oPlayer1::showsBack() const {
    return state == CLIMBING;
}
bool oPlayer1::scrPlayerIsDucking() const {
    return false;
}
bool oPlayer1::isTooBusyToJump() const {
    return false;
}
void oPlayer1::freeHandsForEdge() {}

}  // namespace umberlok
