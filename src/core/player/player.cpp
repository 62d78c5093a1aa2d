/*
 * Carries the player through each frame. beginStep notes the position, step moves the body, lets
 * it act and applies harm, and endStep settles what depends on the final state and picture. Being
 * dead or stunned, which isDown reports, decides which parts run. The picture on show also serves
 * as state: it tells whether the player ducks, whips or walks out, and animationEnd finishes the
 * action that it belongs to.
 */
#include "core/player/player.h"

#include "core/common.h"
#include "core/input/buttons.h"
#include "core/player/attack.h"
#include "core/player/bow.h"
#include "core/player/death.h"
#include "core/player/destinations.h"
#include "core/player/doorways.h"
#include "core/player/falls.h"
#include "core/player/feature_messages.h"
#include "core/player/hazards.h"
#include "core/player/item_use.h"
#include "core/player/look.h"
#include "core/player/loot.h"
#include "core/player/shopping.h"
#include "core/player/supplies.h"
#include "creatures/lush/monkey.h"
#include "pictures/player.h"
#include "world/effects/particles.h"
#include "world/effects/popups.h"
#include "world/items/ball_and_chain.h"
#include "world/items/idol.h"
#include "world/terrain/push_block.h"

namespace umberlok {
namespace {

// fireJetpack burns one unit a call, so a full tank lasts 50 calls before the player must stand on
// the ground again.
constexpr int JETPACK_TANK = 50;
constexpr int DROPS_FOR_A_LIFE = 9;

// Read from the devices: the logical run button counts the toggle itself as held.
void toggleRunning() {
    const bool pressed = input().keyPressed(global.keyRunVal) || input().padPressed(global.joyid, global.joyRunVal);
    if (pressed && global.toggleRunEnabled) global.toggleRun = !global.toggleRun;
}

}  // namespace

DEFINE_KIND(oPlayer1, oCharacter)
    .picture(sStandLeft)
    .depth(Depth::PLAYER)
    .order(-1)
    .meets(&oPlayer1::touchBlood)
    .meets(&oPlayer1::touchPushBlock);

oPlayer1* thePlayer() {
    return first<oPlayer1>();
}

void oPlayer1::create() {
    oCharacter::create();
    picture = playerLook().stand;
    active = !isRoom(rOlmec);
    // Without this, a push block touched before the first beginStep could send the player to x =
    // 0.
    xAtFrameStart = x;
}

void oPlayer1::beginStep() {
    xAtFrameStart = x;
}

void oPlayer1::onAlarm(int which) {
    switch (which) {
        case FIRST_FEATURE_MESSAGE: showFirstFeatureMessage(*this); break;
        case SECOND_FEATURE_MESSAGE: showSecondFeatureMessage(*this); break;
        case THIRD_FEATURE_MESSAGE: showThirdFeatureMessage(); break;
        // The alarm sets itself again each time, so the blinking goes on until no arrow is nocked.
        case BOMB_ARROW_BLINK:
            if (holdArrow == NO_ARROW) break;
            holdArrowToggle = !holdArrowToggle;
            alarm[BOMB_ARROW_BLINK] = 1;
            break;
        // Alarms of the base class, such as the jetpack's exhaust, come through here and would be
        // lost without it.
        default: oCharacter::onAlarm(which);
    }
}

// The order decides what wins within a frame: a chest uses up a press before the whip sees it, and death is decided
// only when every hazard has struck.
void oPlayer1::step() {
    keepCountsInRange();
    wearCape();
    pulseRed();
    burnBombArrowFuse(*this);
    climbOutOfTitle(*this);
    if (dead && !visible) stopDead(*this);
    measureLight();
    teeter();
    countDown(firing);
    enterWater();
    burn();
    meetLava(*this);
    if (global.hasJetpack && isOnGround()) jetpackFuel = JETPACK_TANK;
    fallOutOfRoom(*this);

    kAttackPressed = kAttackReleased = kItemPressed = false;  // a press lasts one frame, read or not
    if (active) moveOrLieStill();
    if (isDown()) {
        tumble(*this);
    } else if (isLevel()) {
        lookAround();
    }

    placeMeleeHits(*this);
    makeOffWithGoods(*this);
    openContainers(*this);
    enterHubDoor(*this);
    enterExit(*this);
    confirmDeath(*this);
    // isDown is asked again at each gate, because the parts in between can change it.
    if (active && !isDown()) {
        act();
        // Paying follows the action, so a thing picked up in this frame can be paid for in the
        // same frame.
        if (checkPayPressed()) pay(*this);
    }
    drawOrLooseBow(*this);

    meetHazards(*this);
    if (isDown()) takeKnocks(*this);
    decideDeath(*this);
    wearOffInvincibility();

    countMoney();
    gatherArrows(*this);
    collectByTouch(*this);
    handInAtExit(*this);
    toggleRunning();
}

void oPlayer1::moveOrLieStill() {
    // Comes before the test of isDown, so that a stun ending here lets the player move at once.
    recoverFromStun(*this);
    timeFall(*this);
    breathe();
    // While lowering to hang, neither branch runs: the body stays put until animationEnd or
    // endStep ends that state.
    if (state != DUCKTOHANG && !isDown() && !isWalkingOut()) {
        bounced = false;
        characterStepEvent();
    } else if (state != DUCKING && state != DUCKTOHANG) {
        state = STANDING;  // so a tumbling body can land hard
    }
}

// One action a frame.
void oPlayer1::act() {
    const bool suppliesAtHand = isLevel() && !whipping;
    const bool mayThrow = suppliesAtHand && global.plife > 0;
    const bool wantsBomb = mayThrow && checkBombPressed() && global.bombs > 0;
    if (suppliesAtHand && kItemPressed) {
        cycleHand(*this);
    } else if (mayThrow && checkRopePressed() && global.rope > 0) {
        // With no rope left, a press of the rope button falls through to the bomb and attack
        // tests.
        useRopeFromSupplies(*this);
    } else if (wantsBomb && bowArmed) {
        nockBombArrow(*this);
    } else if (wantsBomb) {
        throwBombFromSupplies(*this);
    } else if (kAttackPressed && holdItem) {
        scrUseItem(*this);
    } else if (kAttackPressed) {
        attackOrPickUp(*this);
    }
}

void oPlayer1::endStep() {
    const bool backIsCovered = state == CLIMBING && (global.hasJetpack || global.hasCape);
    // Set anew each frame, so a thing just taken in hand gets the right depth too.
    if (holdItem) holdItem->depth = backIsCovered ? Depth::BEHIND_PLAYER : Depth::FOREMOST;
    // If another picture has replaced the lowering one, its animation can no longer end and call
    // finishLowering. The state would then stick, and moveOrLieStill would never move the player
    // again.
    if (state == DUCKTOHANG && !isPose(picture, &Look::lower)) state = STANDING;
}

void oPlayer1::animationEnd() {
    if (isPose(picture, &Look::attack)) {
        whipping = false;
        if (holdItem) holdItem->visible = true;
    } else if (isPose(picture, &Look::lower)) {
        finishLowering();
    } else if (isWalkingOut()) {
        passThroughDoor(*this);
    }
}

void oPlayer1::touchBlood(oBlood& drop) {
    if (!global.hasKapala || !drop.collectible || dead) return;
    spawn<oBloodSpark>(drop.x, drop.y);
    drop.destroy();
    // With the level at 8, the next drop gives the life and starts the count again at 0.
    if (++global.bloodLevel >= DROPS_FOR_A_LIFE) {
        global.bloodLevel = 0;
        ++global.plife;
        spawn<oHeart>(x, y - 8);
        playSound(sndKiss);
    }
    // The flush stops at 55, so 52 becomes 55 and not 57, and a new drop halts any fading.
    redColor = std::min(redColor + 5, 55);
    redToggle = false;
}

void oPlayer1::touchPushBlock(const oPushBlock& block) {
    // Undoes the frame's sideways movement when the player is within 11 pixels of the block's
    // centre. The test of y leaves alone a player whose centre is above the block's top.
    if (y >= block.y && pointDistance(x, y, block.x + 8, block.y + 8) < 11) x = xAtFrameStart;
}

bool oPlayer1::isWalkingOut() const {
    return isPose(picture, &Look::exit);
}

bool oPlayer1::showsBack() const {
    return (state == CLIMBING || isWalkingOut()) && !whipping;
}

bool oPlayer1::scrPlayerIsDucking() const {
    return isPose(picture, &Look::duck) || isPose(picture, &Look::crawl);
}

// Replaces the time left instead of adding to it, so a short stun can cut a longer one down.
void oPlayer1::stun(int frames) {
    stunned = true;
    stunTimer = frames;
}

void oPlayer1::warpTo(double newX, double newY) {
    // The player moves first, because the ball and chain are placed at the x and y that this sets.
    placeAt(newX, newY);
    for (oBall& ball : all<oBall>()) ball.placeAt(x, y);
    for (oChain& link : all<oChain>()) link.placeAt(x, y);
}

bool oPlayer1::isTooBusyToJump() const {
    return picture == sTunnelAttackL && !holdItem;
}

void oPlayer1::freeHandsForEdge() {
    // The idol is raised before the drop, since holding finds it only while it is in the hand.
    if (auto* idol = holding<oGoldIdol>()) idol->y -= 8;
    scrDropItem(sign(facing), -4);
    for (oMonkey& monkey : all<oMonkey>()) {
        if (monkey.isClinging()) monkey.jumpOff(sign(facing));
    }
}

}  // namespace umberlok
