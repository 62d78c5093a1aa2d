/*
 * Sends the held thing down one path by its kind and by the keys held. A throw is built in stages
 * on one velocity: launch gives the base speed, aim bends it by the keys and nearby walls, and
 * pitch adds force for the mitt. Each stage alters what the one before it left, so their order
 * matters, and the hand lets go after the last.
 */
#include "core/player/item_use.h"

#include "core/common.h"
#include "core/player/player.h"
#include "core/player/supplies.h"
#include "core/player/weapon_use.h"
#include "creatures/damsel.h"
#include "world/items/bomb.h"
#include "world/items/rope.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

// What a throw and a setting down have in common.
void launch(const oPlayer1& player, Carryable& thing) {
    thing.makeSafe();
    // With sign(facing) at 1 and the player moving at 2, a light thing starts at 8 + 2 = 10 and a
    // heavy one at 4 + 2 = 6.
    thing.xVel = (thing.heavy ? 4 : 8) * sign(player.facing) + player.xVel;
}

void setDown(oPlayer1& player, Carryable& weapon) {
    launch(player, weapon);
    weapon.xVel *= 0.4;
    weapon.yVel = 0.5;
    player.letGo();
}

void aim(const oPlayer1& player, Carryable& thing) {
    const int ahead = sign(player.facing);
    // Against a wall the thing starts 8 pixels further back, so that it is not released inside the
    // solid.
    if (solidAt(player.x + 8 * ahead, player.y)) thing.x -= 8 * ahead;
    if (player.kDown && player.isOnGround()) {
        thing.y -= 2;
        thing.xVel *= 0.6;
        thing.yVel = 0.5;
    } else if (player.kDown) {
        thing.yVel = 3;
    } else if (!global.hasMitt && solidAt(player.x + 8 * ahead, player.y - 10)) {
        // Flat, under a low ceiling.
        thing.xVel += ahead;
        thing.yVel = 0;
    } else if (player.kUp) {
        thing.yVel = thing.heavy ? -4 : -9;
    } else {
        thing.yVel = thing.heavy ? -2 : -3;
    }
}

void pitch(const oPlayer1& player, Carryable& thing) {
    thing.xVel += thing.xVel < 0 ? -6 : 6;
    // Up without down keeps the rise that aim has already given.
    if (player.kDown) {
        thing.yVel = 6;
    } else if (!player.kUp) {
        thing.yVel = -0.4;
    }
    thing.myGrav = 0.1;
}

void hurl(oPlayer1& player, Carryable& thing) {
    if (auto* damsel = thing.as<oDamsel>()) {
        damsel->status = oDamsel::THROWN;
        damsel->counter = damsel->stunMax;
        damsel->y -= 4;
        playSound(sndDamsel);
    }
    launch(player, thing);
    aim(player, thing);
    if (global.hasMitt && !player.scrPlayerIsDucking()) pitch(player, thing);
    player.letGo();
    playSound(sndThrow);
}

}  // namespace

void scrUseItem(oPlayer1& player) {
    Carryable& thing = *player.holdItem;
    if (auto* bomb = thing.as<oBomb>(); bomb && !bomb->isLit()) {
        bomb->light();
    } else if (auto* rope = thing.as<oRopeThrow>()) {
        useHeldRope(player, *rope);
    } else if (!thing.is<Weapon>()) {
        hurl(player, thing);
    } else if (player.kDown && player.scrPlayerIsDucking()) {
        setDown(player, thing);
    } else {
        useWeapon(player);
    }
    // The hand is read afresh, since a throw may have emptied it or brought back a stowed main
    // item.
    if (player.kDown && player.holdItem) player.holdItem->placeAt(player.x, player.y);
}

}  // namespace umberlok
