/*
 * Moves and draws the cape and the parachute, which are instances apart from the player and follow
 * them by copying their position each step. The cape picks its side, picture and depth from the
 * wearer's pose. The parachute hangs above the player until something tears it or the fall ends,
 * and a spent one then sinks and fades by itself.
 */
#include "core/player/gear.h"

#include "core/common.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "frontend/scenes/doubles.h"
#include "frontend/scenes/transition.h"
#include "pictures/player.h"
#include "world/items/item.h"

namespace umberlok {

DEFINE_KIND(oCape, oDrawnSprite).picture(sCapeDR).depth(Depth::TERRAIN);
DEFINE_KIND(oParachute, oDrawnSprite).picture(sParaOpen).depth(Depth::BEHIND_PLAYER).meets(&oParachute::touchItem);
DEFINE_KIND(oParaUsed, Body).picture(sParaUsed).depth(Depth::BEHIND_PLAYER);

void oCape::step() {
    const oPlayer1* player = thePlayer();
    // The double comes first, so the cape stays on it even during a transition; a transition
    // without one removes the cape.
    if (const auto* standIn = first<oPDummy>()) {
        dress(*standIn);
    } else if (exists<oTransition>() || (player && !player->visible)) {
        destroy();
    } else if (player) {
        dress(*player);
    }
}

void oCape::dress(const oPDummy& wearer) {
    if (isPose(wearer.picture, &Look::exit)) {
        hangOverBack(wearer);
    } else {
        trailBehind(wearer, -1, isPose(wearer.picture, &Look::run) ? sCapeRight : sCapeDR);
    }
}

void oCape::dress(const oPlayer1& wearer) {
    const bool moving = wearer.xVel != 0;
    if (wearer.showsBack()) {
        hangOverBack(wearer);
    } else if (wearer.facing == RIGHT) {
        trailBehind(wearer, -1, open ? sCapeUR : moving ? sCapeRight : sCapeDR);
    } else {
        trailBehind(wearer, 1, open ? sCapeUL : moving ? sCapeLeft : sCapeDL);
    }
}

void oCape::hangOverBack(const Instance& wearer) {
    x = wearer.x;
    y = wearer.y + 4;
    picture = sCapeBack;
    depth = Depth::FOREMOST;
}

void oCape::trailBehind(const Instance& wearer, int side, Picture shape) {
    x = wearer.x + 4 * side;
    y = wearer.y - 2;
    picture = shape;
    // hangOverBack brings the cape to the front, so the depth must be put back when the wearer
    // turns.
    depth = Depth::TERRAIN;
}

void oParachute::step() {
    if (const oPlayer1* player = thePlayer()) {
        x = player->x - 8;
        y = player->y - 16;
    }
}

void oParachute::animationEnd() {
    picture = sParachute;
}

// Only what flies rightward or falls tears the cloth.
void oParachute::touchItem(const oItem& item) {
    if (item.xVel <= 0 && item.yVel <= 0) return;
    // timeFall holds the fall at zero only while an oParachute exists, so from here on the fall
    // counts again.
    spawn<oParaUsed>(x, y);
    destroy();
}

void oParaUsed::create() {
    setCollisionBounds(4, 4, 12, 16);
    yVel = 1;
}

void oParaUsed::step() {
    move();
    // Life starts at 40, and the cloth stays opaque down to 10; at 5 it is half transparent.
    alpha = std::min(life / 10.0, 1.0);
    if (!countDown(life)) destroy();
}

bool isCapeOpen() {
    const oCape* cape = first<oCape>();
    return cape && cape->open;
}

void closeCape() {
    if (auto* cape = first<oCape>()) cape->open = false;
}

void toggleCape() {
    if (auto* cape = first<oCape>()) cape->open = !cape->open;
}

}  // namespace umberlok
