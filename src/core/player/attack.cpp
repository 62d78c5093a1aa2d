/*
 * Turns the attack button into picking something up or swinging, and gives the swing its hits.
 * beginSwing sets whipping and the attack pose; placeMeleeHits must then be called as the
 * animation runs, since it reads both, along with the frame, to spawn a hit behind and later one
 * in front. Once whipping is cleared, its next call destroys them.
 */
#include "core/player/attack.h"

#include "core/common.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "pictures/player.h"
#include "world/items/idol.h"
#include "world/items/melee.h"
#include "world/items/weapons.h"
#include "world/traps/idol_trap.h"

namespace umberlok {
namespace {

constexpr double WHIP_FIRST_FRAME_SPEED = 0.6;
constexpr int ARROWS_WITH_A_BOW = 6;

// What the two halves of a swing strike with.
struct Swing {
    const KindInfo& back;
    const KindInfo& front;
};

// The tunnel man's bare hands count as a mattock, so that test comes before the whip's. Any other
// held item gives no swing, and so no hits.
std::optional<Swing> swingOf(const oPlayer1& player) {
    const bool emptyHanded = !player.holdItem;
    if (player.holding<oMachete>()) return Swing{kindOf<oMachetePre>(), kindOf<oSlash>()};
    if (player.holding<oMattock>() || (emptyHanded && global.isTunnelMan)) {
        return Swing{kindOf<oMattockPre>(), kindOf<oMattockHit>()};
    }
    if (emptyHanded) return Swing{kindOf<oWhipPre>(), kindOf<oWhip>()};
    return {};
}

void strike(const oPlayer1& player, const KindInfo& hit) {
    spawn(hit, player.x, player.y).as<MeleeHit>()->face(player.facing);
}

// When one of a kind lies at the player's feet, the nearest of that kind.
template <class T>
T* reachDownFor(const oPlayer1& player) {
    return findIn<T>(player.x - 8, player.y, player.x + 8, player.y + 8) ? nearest<T>(player.x, player.y) : nullptr;
}

void pickUp(oPlayer1& player, oItem& item) {
    const oDamsel* damsel = item.as<oDamsel>();
    if (!item.canPickUp || solidAt(item.x, item.y) || (damsel && damsel->status == oDamsel::EXIT)) return;
    player.take(item);
    if (item.is<oBow>() && item.isNew) {
        // Cleared along with the gift, so the same bow brings its six arrows only once.
        item.isNew = false;
        global.arrows += ARROWS_WITH_A_BOW;
    } else if (item.is<oGoldIdol>() && item.trigger && !isRoom(rLoadLevel)) {
        ++global.idolsGrabbed;
        springIdolTrap(player);
        // From now on, picking this idol up neither counts again nor springs the trap.
        item.trigger = false;
    } else if (damsel) {
        item.picture = global.isDamsel ? sDieLBounce : sDamselHoldL;
    } else if (item.cost == 0) {
        // The chain stops at its first match, so a new bow or a damsel is not tested for its cost.
        player.scrStealItem();
    }
}

void pickUpAtFeet(oPlayer1& player) {
    // An item at the feet comes before a body, even if pickUp then refuses it.
    if (auto* item = reachDownFor<oItem>(player)) {
        pickUp(player, *item);
    } else if (auto* body = reachDownFor<oEnemy>(player); body && body->isDown() && body->canPickUp) {
        player.take(*body);
    }
}

}  // namespace

void attackOrPickUp(oPlayer1& player) {
    if (player.whipping || player.state == oPlayer1::DUCKING || player.state == oPlayer1::DUCKTOHANG) {
        if (player.kDown) pickUpAtFeet(player);
    } else if (global.isTunnelMan && !player.isOnGround()) {
        player.animationSpeed = WHIP_FIRST_FRAME_SPEED;  // he needs a footing for his mattock
    } else {
        beginSwing(player, WHIP_FIRST_FRAME_SPEED);
    }
}

void beginSwing(oPlayer1& player, double firstFrameSpeed) {
    player.play(playerLook().attack, firstFrameSpeed);
    player.whipping = true;
    if (player.holdItem) player.holdItem->visible = false;
}

void placeMeleeHits(const oPlayer1& player) {
    if (!player.whipping) {
        destroyAll<MeleeHit>();
        return;
    }
    const std::optional<Swing> swing = swingOf(player);
    // Frame numbers stand for stages of the swing only in the attack pose.
    if (!swing || !isPose(player.picture, &Look::attack)) return;
    // Below frame 2 the strike is behind, past 4 it is in front, and in between nothing new is
    // made.
    if (player.frame > 4 && !exists<oWhip>()) {
        strike(player, swing->front);
        playSound(sndWhip);
    } else if (player.frame < 2 && query::count(swing->back) == 0) {
        strike(player, swing->back);
    }
}

}  // namespace umberlok
