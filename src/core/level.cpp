/*
 * Resets the per-level globals and equips the player when a level is created, then updates the
 * shake and the darkness on each step. The step stores the darkness and the draw lays it over the
 * view as black. Without a player the step does nothing, so the view and the darkness keep their
 * last values.
 */
#include "core/level.h"

#include <algorithm>

#include "core/common.h"
#include "core/player/player.h"
#include "world/items/ball_and_chain.h"
#include "world/items/carried.h"

namespace umberlok {
namespace {

constexpr int VIEW_BORDER = 96;
constexpr int SHAKE_STEP = 3;
constexpr double LIGHT_RANGE = 160;
constexpr double DEEPEST_DARKNESS = 0.9;

void equip(oPlayer1& player) {
    player.scrHoldItem(global.pickupItem);
    // Holding comes first because the cost belongs to the instance now in hand, which may be none.
    if (player.holdItem) player.holdItem->cost = 0;
    if (global.kaliPunish >= 2) fastenBallAndChain(player.x, player.y);
}

// The border is back as soon as the shake has run out, so the view follows the player again in that very frame.
void shakeView(const oPlayer1& player) {
    if (countDown(global.shake)) {
        // Near the room's edge the border would pull the view straight back.
        const bool nearEdge = player.y < VIEW_BORDER || player.y > room().height - VIEW_BORDER;
        view().borderY = nearEdge ? 0 : VIEW_BORDER;
        // Steps alternate: from 100 the view goes to 97 and back to 100. At the top it is forced
        // down, so 0 leads to 3.
        const bool down = global.shakeToggle || view().y <= 0;
        view().y += down ? SHAKE_STEP : -SHAKE_STEP;
        global.shakeToggle = !down;
    }
    if (global.shake <= 0) view().borderY = VIEW_BORDER;
}

double darknessAround(const oPlayer1& player) {
    if (global.hasCrown) return 0;
    const oFlare* flare = nearest<oFlare>(player.x, player.y);
    // The nearer light wins, and a missing flare counts as one at full range.
    const double distance = std::min(flare ? flare->distToPlayer : LIGHT_RANGE, player.distToNearestLightSource);
    // A distance of 80 gives 0.5. From 144 on the result stays at 0.9, so the view is not wholly
    // black.
    return std::clamp(distance / LIGHT_RANGE, 0.0, DEEPEST_DARKNESS);
}

}  // namespace

DEFINE_KIND(oLevel, Instance).depth(Depth::DARKNESS);

void oLevel::create() {
    global.drawHUD = true;
    global.gameStart = true;
    global.shake = 0;
    global.xmoney = 0;
    global.xtime = 0;
    global.ghostExists = false;
    global.cleanSolids = false;
    // A dark level starts fully black until a step finds the player and measures the light.
    darkness = global.darkLevel ? 1 : 0;
    startMusic();
    if (oPlayer1* player = thePlayer()) equip(*player);
}

void oLevel::step() {
    const oPlayer1* player = thePlayer();
    if (!player) return;
    shakeView(*player);
    if (global.darkLevel) darkness = darknessAround(*player);
}

void oLevel::draw() {
    if (global.darkLevel) drawOverEverything(BLACK, darkness);
}

}  // namespace umberlok
