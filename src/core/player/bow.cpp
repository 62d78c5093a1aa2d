/*
 * Handles the bow from drawing to loosing, along with the bomb arrow's fuse. Holding attack raises
 * bowStrength while bowArmed is set; releasing it calls scrFireBow, which turns the strength into
 * arrow speed and ends in slackenBow. holdArrow says what is nocked, and bombArrowCounter hands
 * what is left of the fuse from the player to the arrow.
 */
#include "core/player/bow.h"

#include "core/common.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "core/player/reach.h"
#include "creatures/shop/shop_rules.h"
#include "world/effects/explosion.h"
#include "world/items/arrow.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

constexpr double FULL_DRAW = 12;
constexpr int COOLDOWN = 10;

}  // namespace

// It takes a bomb in the bag, but does not use it up.
void nockBombArrow(oPlayer1& player) {
    player.holdArrow = oPlayer1::ARROW_BOMB;
    player.alarm[oPlayer1::BOMB_ARROW_BLINK] = 1;
}

void burnBombArrowFuse(oPlayer1& player) {
    if (player.holdArrow != oPlayer1::ARROW_BOMB) return;
    if (!countDown(player.bombArrowCounter)) {
        explode(player.x, player.y);
        player.bombArrowCounter = oPlayer1::BOMB_ARROW_FUSE;
        player.holdArrow = oPlayer1::NO_ARROW;
    }
    if (isInShop(player.x, player.y)) scrShopkeeperAnger(player, Offence::Bomb);
}

void drawOrLooseBow(oPlayer1& player) {
    if (player.kAttack && player.bowArmed && player.bowStrength < FULL_DRAW) {
        // From 0, a full draw takes about 12 / 0.2 = 60 calls.
        player.bowStrength += 0.2;
        player.holdArrow = oPlayer1::ARROW_NORM;  // so a bomb stays only on a fully drawn bow
    }
    if (player.kAttackReleased) scrFireBow(player);
}

void scrFireBow(oPlayer1& player) {
    if (!player.bowArmed) return;
    const int ahead = sign(player.facing);
    const double tipX = player.x + 14 * ahead;
    auto& arrow = spawn<oArrow>(solidAt(tipX, player.y) ? player.x : tipX, player.y);
    if (isPose(player.picture, &Look::duck)) arrow.y += 4;
    // Running left at 3 with a full draw gives -1 * max(3 + 1 + 12, 1) = -16. The floor of 1 keeps
    // the arrow going forward when the player is moving backwards.
    arrow.xVel = ahead * std::max(player.xVel * ahead + 1 + player.bowStrength, 1.0);
    arrow.angle = player.facing == LEFT ? 180 : 0;
    arrow.makeSafe();
    if (player.holdArrow == oPlayer1::ARROW_BOMB) {
        // The arrow gets the fuse as it stands, so the counter is refilled only afterwards.
        arrow.tieBombOn(player.bombArrowCounter);
        player.bombArrowCounter = oPlayer1::BOMB_ARROW_FUSE;
    }
    playSound(sndArrowTrap);
    player.firing = COOLDOWN;
    --global.arrows;
    // Comes after the bomb test above, because it clears holdArrow.
    slackenBow(player);
}

void slackenBow(oPlayer1& player) {
    player.bowArmed = false;
    player.bowStrength = 0;
    player.holdArrow = oPlayer1::NO_ARROW;
    if (SS_IsSoundPlaying(sndBowPull)) SS_StopSound(sndBowPull);
}

void gatherArrows(oPlayer1& player) {
    if (!player.holding<oBow>() || player.isDown()) return;
    auto* arrow = nearestInReach<oArrow>(player);
    // Only the nearest arrow is looked at; while it is stuck or still moving, none is gathered.
    if (!arrow || arrow->stuck || std::abs(arrow->xVel) >= 1 || std::abs(arrow->yVel) >= 1) return;
    ++global.arrows;
    playSound(sndPickup);
    arrow->destroy();
}

}  // namespace umberlok
