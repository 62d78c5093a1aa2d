/*
 * Opens containers, gathers what lies in reach and banks money. Collected money waits in
 * global.collect, from which bank moves it, in portions through countMoney or whole through
 * bankCollectedMoney.
 */
#include "core/player/loot.h"

#include "core/common.h"
#include "core/player/player.h"
#include "core/player/reach.h"
#include "pictures/items.h"
#include "world/items/containers.h"
#include "world/items/equipment.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr int COUNTED_PER_FRAME = 100;

template <class Container>
void tryOpening(oPlayer1& player) {
    if (!player.kAttackPressed || !findAt<Container>(player.x, player.y)) return;
    auto& container = *findMeeting<Container>(player, player.x, player.y);
    // An open chest leaves the press unused, so it can still serve a crate or the whip.
    if (container.picture == sChestOpen) return;
    container.open();
    player.kAttackPressed = false;
}

template <class Supplies>
void scoopUp(const oPlayer1& player) {
    auto* found = findInReach<Supplies>(player);
    // Things that are held, priced or stuck in a solid stay where they are.
    if (found && !found->held && found->cost == 0 && !solidAt(found->x, found->y)) found->grant();
}

void bank(int amount) {
    global.collect -= amount;
    global.money += amount;
    global.xmoney += amount;
}

}  // namespace

void openContainers(oPlayer1& player) {
    if (!player.kUp) return;
    tryOpening<oChest>(player);
    tryOpening<oCrate>(player);
    tryOpening<oFlareCrate>(player);
}

void collectByTouch(const oPlayer1& player) {
    if (player.isDown()) return;
    if (auto* treasure = nearestInReach<oTreasure>(player); treasure && treasure->canCollect) treasure->collect();
    scoopUp<oBombBag>(player);
    scoopUp<oBombBox>(player);
    scoopUp<oRopePile>(player);
}

void countMoney() {
    // After the pause, 250 goes over as 100, 100 and 50; the minimum keeps collect from falling
    // below zero.
    if (!countDown(global.collectCounter)) bank(std::min(global.collect, COUNTED_PER_FRAME));
}

void bankCollectedMoney() {
    bank(global.collect);
}

}  // namespace umberlok
