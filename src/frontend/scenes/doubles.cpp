/*
 * Plays the player's part in scenes, through small state machines moved on by position, alarms and
 * the ends of animations. oPDummy walks right, stopping for whoever waits, until it reaches the
 * door or the chest, and drags the ball and chain if they were fastened. oPDummy2 falls, lies
 * stunned, jumps once the treasure has landed and then has the score started. The walker's
 * vertical speed comes from outside, from the lava that lifts it.
 */
#include "frontend/scenes/doubles.h"

#include <algorithm>

#include "core/common.h"
#include "core/player/look.h"
#include "frontend/hud.h"
#include "frontend/scenes/escape.h"
#include "frontend/scenes/final_score.h"
#include "frontend/scenes/tunnel_man.h"
#include "pictures/items.h"
#include "pictures/player.h"
#include "world/effects/particles.h"
#include "world/effects/popups.h"

namespace umberlok {
namespace {

constexpr int PACE = 2;
constexpr Point DOORWAY{280, 184};
constexpr double BEFORE_CHEST = 456;
constexpr int KISS_LANDS = 7;  // a frame of its picture

// When the player is the damsel, it is the explorer who gets saved.
Picture savedOneStanding() {
    return global.isDamsel ? sStandLeft : sDamselLeft;
}

}  // namespace

DEFINE_KIND(Double, Body).picture(sRunLeft).depth(Depth::PLAYER);
DEFINE_KIND(oPDummy, Double);
DEFINE_KIND(oPDummy2, Double);
DEFINE_KIND(Climber, Body).depth(Depth::PLAYER);
DEFINE_KIND(oPDummy6, Instance).depth(Depth::PLAYER);
DEFINE_KIND(oBall2, oItem).picture(sBall);
DEFINE_KIND(oChain2, oChain);
DEFINE_KIND(oDamselKiss, oDrawnSprite).depth(Depth::CREATURE);

void Double::create() {
    play(playerLook().run, 0.6);
}

void Double::draw() {
    // From the side, the jetpack is drawn before the body, which then covers part of it; from the
    // back it is drawn last, on top. The carried item is left out when the back is shown.
    const bool showsBack = isPose(picture, &Look::exit);
    if (global.hasJetpack && !showsBack) drawPicture(sJetpackRight, 0, x - 4, y - 1);
    // The pictures look left, so facing right mirrors them.
    drawPicture(picture, frame, x, y, {.xScale = facing == RIGHT ? -1.0 : 1.0});
    if (showsBack) {
        if (global.hasJetpack) drawPicture(sJetpackBack, 0, x, y);
    } else if (const Picture item = pictureOfCarried(global.pickupItem)) {
        drawPicture(item, 0, x + 4, y + 2);
    }
}

void oPDummy::step() {
    y += yVel;
    if (status == TRANSITION) meetWhoeverWaits();
    // Asked again because meetWhoeverWaits may just have stopped the walker.
    if (status == TRANSITION) walkToDoor();
    if (status == END) walkToChest();
}

void oPDummy::animationEnd() {
    // Other animations end too, so without this test the walker could vanish in the middle of the
    // room.
    if (status == IN_DOORWAY) destroy();
}

void oPDummy::walkOn() {
    status = TRANSITION;
    picture = playerLook().run;
}

void oPDummy::stop() {
    status = STOPPED;
    picture = playerLook().stand;
}

void oPDummy::fastenBallIfPunished() const {
    if (global.kaliPunish < 2) return;
    spawn<oBall2>(x, y + 2);
    for (int link = 1; link <= oChain::LINKS; ++link) spawn<oChain2>(x, y).linkVal = link;
}

void oPDummy::meetWhoeverWaits() {
    // Looks 8 pixels ahead. A damsel whose kissed is set no longer stops the walker, nor does a
    // digger whose talk has left WAITING.
    if (auto* damsel = findAt<oDamselKiss>(x + 8, y); damsel && !damsel->kissed) {
        stop();
        damsel->kiss();
        alarm[KISS_ENDS] = 30;
    } else if (auto* digger = findAt<oTunnelMan>(x + 8, y); digger && digger->talk == oTunnelMan::WAITING) {
        // No alarm is set in this case, so the walker stands until walkOn is called.
        stop();
        digger->talk = oTunnelMan::GREETING;
    }
}

void oPDummy::walkToDoor() {
    if (x < DOORWAY.x) {
        x += PACE;
        return;
    }
    status = IN_DOORWAY;
    play(playerLook().exit, 0.5);
    playSound(sndSteps);
}

void oPDummy::walkToChest() {
    if (x < BEFORE_CHEST) {
        x += PACE;
        return;
    }
    // Leaving END makes the call below happen once. Repeated in each frame, it would keep putting
    // the chest's alarm back to 120, and the chest would stay shut.
    stop();
    if (auto* escape = first<oEnd>()) escape->reachChest();
}

void oPDummy2::create() {
    Double::create();
    facing = LEFT;
    picture = playerLook().drop;
}

void oPDummy2::onAlarm(int which) {
    if (which == TREASURE_FALLS) {
        spawn<oBigTreasure>(160, -32);
        playSound(sndTFall);
    } else if (which == GETS_UP) {
        // Changes the picture alone. The status stays STUNNED until the treasure has landed.
        picture = playerLook().stand;
    } else if (auto* score = first<oEnd3>()) {
        score->startScore();
    }
}

void oPDummy2::step() {
    y += yVel;
    if (status == DROP) {
        yVel = 6;
        if (groundAt(9)) crashLand();
    } else if (status == JUMPING) {
        jump();
    } else if (const auto* treasure = first<oBigTreasure>(); status == STUNNED && treasure && treasure->hasLanded()) {
        yVel = -4;
        status = JUMPING;
    }

    // Lifts the double out of ground it has sunk into. If the ground begins at 176 and y is 171,
    // the first line gives 169 and the second 168, where y + 7 is clear. Deeper sinking takes
    // further frames.
    if (groundAt(6)) y -= 2;
    if (groundAt(7)) y -= 1;
}

bool oPDummy2::groundAt(int below) const {
    return solidAt(x, y + below);
}

void oPDummy2::crashLand() {
    yVel = 0;
    status = STUNNED;
    picture = playerLook().stunned;
    kickUpDust(x, y + 6);
    playSound(sndThud);
    alarm[GETS_UP] = 51;
    alarm[TREASURE_FALLS] = 71;
}

void oPDummy2::jump() {
    picture = byLook(sJumpLeft, sDamselDieLR, sTunnelDieLR);
    // Starting from -4, this makes a hop of about 15 pixels.
    if (yVel < 4) yVel += 0.6;
    if (!groundAt(6)) return;
    yVel = 0;
    status = STANDING;
    picture = playerLook().stand;
    facing = RIGHT;
    alarm[SCORE_STARTS] = 50;
    showScorePanel();
}

void Climber::onAlarm(int which) {
    // Alarms from FIRST_FREE_ALARM on are left to derived classes.
    if (which != CLIMBING_SOUND) return;
    playSound(climbSndToggle ? sndClimb2 : sndClimb1);
    climbSndToggle = !climbSndToggle;
}

void Climber::keepClimbingSound() {
    // An alarm already running is left alone. Setting it anew in each frame on the rope would hold
    // it at 8, and no sound would come.
    if (alarm[CLIMBING_SOUND] < 1) alarm[CLIMBING_SOUND] = 8;
}

void oPDummy6::create() {
    picture = playerLook().stand;
    xScale = -1;
}

void oBall2::create() {
    oItem::create();
    type = "Ball";
    heavy = true;
    myGrav = 1;
}

void oBall2::step() {
    oItem::step();
    const auto* walker = first<oPDummy>();
    if (!walker) return;
    // The walker heads right, so the ball is pulled along a chain's length to its left.
    if (distanceBetween(*this, *walker) >= oBall::CHAIN_LENGTH) x = walker->x - oBall::CHAIN_LENGTH;
    y = std::min(y, walker->y + oBall::CHAIN_LENGTH);  // it dangles when the lava lifts the double
}

void oChain2::step() {
    const auto* ball = first<oBall2>();
    const auto* walker = first<oPDummy>();
    // The walker is destroyed in the doorway, and from then on the chain leads there.
    if (ball) hangBetween(*ball, walker ? Point{walker->x, walker->y} : DOORWAY);
}

void oDamselKiss::create() {
    play(savedOneStanding(), 0.5);
}

void oDamselKiss::kiss() {
    kissing = true;
    play(global.isDamsel ? sPKissL : sDamselKissL, 0.5);
}

void oDamselKiss::step() {
    if (!kissing || !reachedFrame(KISS_LANDS)) return;
    spawn<oHeart>(x - 8, y - 8);
    playSound(sndKiss);
}

void oDamselKiss::animationEnd() {
    // The standing picture's animation ends as well, and must not count as a kiss.
    if (!kissing) return;
    kissing = false;
    kissed = true;
    picture = savedOneStanding();
}

// Also for a player who has not waited for the kiss.
void oDamselKiss::roomEnd() {
    ++global.plife;
}

}  // namespace umberlok
