// The small things that the player's step keeps up from frame to frame.

#include "core/common.h"
#include "core/player/gear.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "creatures/damsel.h"
#include "world/effects/explosion.h"
#include "world/effects/particles.h"
#include "world/effects/shots.h"
#include "world/items/carried.h"
#include "world/items/containers.h"
#include "world/terrain/liquids.h"
#include "world/terrain/scenery.h"
#include "world/traps/arrow_trap.h"
#include "world/traps/crushers.h"
#include "world/traps/spear_trap.h"

namespace umberlok {
namespace {

constexpr int HIGHEST_COUNT = 99;
constexpr int FRAMES_BEFORE_PEERING = 30;
constexpr double DIM = 48;

// The extra distance makes a source count as farther off: a lit trap 20 pixels away weighs the
// same as a lamp at 68.
struct LightSource {
    const KindInfo* kind;
    double extraDistance = 0;
};

// Flares are not here: the level measures them itself.
const LightSource LIGHT_SOURCES[] = {
    {&kindOf<oLava>()},
    {&kindOf<oLamp>()},
    {&kindOf<oLampItem>()},
    {&kindOf<oFlareCrate>()},
    {&kindOf<oShotgunBlastLeft>()},
    {&kindOf<oShotgunBlastRight>()},
    {&kindOf<oTikiTorch>(), DIM},
    {&kindOf<oArrowTrapLeftLit>(), DIM},
    {&kindOf<oArrowTrapRightLit>(), DIM},
    {&kindOf<oSpearTrapLit>(), DIM},
    {&kindOf<oSmashTrapLit>(), DIM},
};

}  // namespace

// In the hub the life is set afresh on each call. Elsewhere just the upper limit is enforced, and
// a life of 0 or less passes through unchanged.
void oPlayer1::keepCountsInRange() {
    if (isHub()) global.plife = global.isTunnelMan ? 2 : 4;
    for (int* amount : {&global.plife, &global.bombs, &global.rope}) *amount = std::min(*amount, HIGHEST_COUNT);
}

// The check for an existing cape keeps this from spawning another one each frame. An open cape
// holds fallTimer at 0, so no long fall builds up under it.
void oPlayer1::wearCape() {
    if (global.hasCape && !exists<oCape>()) spawn<oCape>(x, y);
    if (isCapeOpen()) fallTimer = 0;
}

// Climbs by 5 to 20, turns, and sinks back to 0. The pulse ends on exactly 0, so it has to start
// from a multiple of 5, and redToggle is left true, so a new pulse that is to climb must clear it.
void oPlayer1::pulseRed() {
    if (redColor == 0) return;
    if (redToggle) {
        redColor -= 5;
    } else if (redColor < 20) {
        redColor += 5;
    } else {
        redToggle = true;
    }
}

// The smallest distance wins, and with no source it stays NO_LIGHT. A blast 40 away measures 40 -
// 48 = -8 on frame 3 and 40 + 16 = 56 on frame 4, so the result can be negative.
void oPlayer1::measureLight() {
    double distance = NO_LIGHT;
    if (const auto* blast = nearest<oExplosion>(x, y)) {
        // Its light swells up to the third frame, and is gone at once after that.
        distance = distanceBetween(*this, *blast) + CELL * (blast->frame <= 3 ? -blast->frame : blast->frame - 3);
    }
    for (const LightSource& source : LIGHT_SOURCES) {
        if (const Instance* light = query::nearest(*source.kind, {x, y})) {
            distance = std::min(distance, distanceBetween(*this, *light) + source.extraDistance);
        }
    }
    distToNearestLightSource = distance;
}

void oPlayer1::teeter() {
    if (!isPose(picture, &Look::teeter)) {
        // Any other pose refills the timer, so the item slips only after one unbroken spell of
        // teetering.
        whoaTimer = whoaTimerMax;
    } else if (!countDown(whoaTimer) && holdItem) {
        if (holding<oDamsel>()) playSound(sndDamsel);
        scrDropItem(2 * sign(facing), holdItem->yVel);
        whoaTimer = 0;  // a stowed item comes out only to follow it
    }
}

void oPlayer1::enterWater() {
    // The flag limits the splash to the moment of entry. chooseFrictionOfMedium clears it once the
    // character is in neither water nor a web.
    if (swimming || !findAt<oWaterSwim>(x, y)) return;
    swimming = true;
    splash(x, y - 8);
}

void oPlayer1::burn() {
    // oneIn is reached only while the fire burns, so at other times no random number is drawn
    // here.
    if (countDown(burning) && oneIn(5)) spawn<oBurn>({x - 8 + rand(4, 12), y - 8 + rand(4, 12)});
}

// In water a bubble rises whenever the timer has run out. Out of it, or in lava, the timer is kept
// full, so the first bubble comes a full wait after entering.
void oPlayer1::breathe() {
    if (swimming && !findAt<oLava>(x, y)) {
        fallTimer = 0;
        if (countDown(bubbleTimer)) return;
        spawn<oBubble>(x, y - 4);
    }
    bubbleTimer = bubbleTimerMax;
}

// The view's own border round the player limits how far this goes.
void oPlayer1::lookAround() {
    const bool peering = (kDown || kUp) && (isOnGround() || state == HANGING) && !kLeft && !kRight;
    if (!peering) {
        viewCount = 0;
    } else if (viewCount <= FRAMES_BEFORE_PEERING) {
        // Counts from 0 to 31, so the view begins to move on the 32nd frame of peering, by 4
        // pixels a frame.
        ++viewCount;
    } else {
        view().y += kDown ? 4 : -4;
    }
}

void oPlayer1::wearOffInvincibility() {
    if (!dead) countDown(invincible);
    // Flips on each frame while blink runs, and settles on false when it has run out.
    blinkToggle = countDown(blink) && !blinkToggle;
}

}  // namespace umberlok
