/*
 * Three kinds of footing fail or throw whoever is on them. The trap block waits for its dying flag
 * to be set from outside and then counts down to its end. The dark ledge keeps its own count of
 * frames stood on, falls, and shatters on the solid it meets. The spring has one handler for each
 * kind of body, and they share a readiness test and a launch.
 */
#include "world/traps/footing.h"

#include <algorithm>

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "pictures/traps.h"
#include "world/effects/particles.h"
#include "world/terrain/digging.h"

namespace umberlok {

DEFINE_KIND(oTrapBlock, oSolid).picture(sTrapBlock);
DEFINE_KIND(oDarkFall, oMovingSolid).picture(sDarkFall).meets(&oDarkFall::shatterOn);
DEFINE_KIND(oSpringTrap, Body)
    .picture(sSpringTrap)
    .depth(Depth::LADDER)
    .fixed()
    .meets(&oSpringTrap::launchPlayer)
    .meets(&oSpringTrap::launchItem)
    .meets(&oSpringTrap::launchCreature);

void oTrapBlock::step() {
    if (dying && !countDown(deathTimer)) destroy();
}

void oTrapBlock::onDestroy() {
    crumble(*this, Rubble::Tan);
    // Only a block that was dying thumps and shakes the screen; one destroyed in another way just
    // crumbles.
    if (!dying || !leavesRemains(*this)) return;
    playSound(sndThump);
    scrShake(10);
}

void oDarkFall::create() {
    oMovingSolid::create();
    viscidTop = true;
    setCollisionBounds(0, 0, 16, 8);
}

void oDarkFall::step() {
    constexpr double GRAVITY = 1;
    constexpr double TOP_SPEED = 10;
    // Each frame under a character takes one from the count of 20 and each free frame gives one
    // back, up to 20. The twentieth frame in a row starts the fall, and stepping off later does
    // not undo yAcc.
    if (!isCollisionCharacterTop(1)) {
        timeFall = std::min(timeFall + 1, timeFallMax);
    } else if (--timeFall <= 0) {
        yAcc = GRAVITY;
    }
    yVel = std::min(yVel, TOP_SPEED);
}

void oDarkFall::shatterOn(const oSolid& /*ground*/) {
    playSound(sndBreak);
    spawn<oSmokePuff>(x + 8, y + 8);
    for (int i = 0; i < 3; ++i) {
        auto& shard = spawn<oRubbleDark>({x + rand(2, 14), y + rand(2, 14)});
        shard.yVel = -rand(0, 3);
    }
    destroy();
}

void oSpringTrap::step() {
    if (!view().contains(x, y, CELL, 0)) return;
    countDown(cooldown);
    if (!solidAt(x, y + CELL)) destroy();
}

void oSpringTrap::animationEnd() {
    picture = sSpringTrap;
}

void oSpringTrap::launchPlayer(oPlayer1& player) {
    // The comparison relies on the order of the character's states: those listed after LOOKING_UP
    // are not launched.
    if (isReadyFor(player.x) && player.state <= oCharacter::LOOKING_UP && !player.isWalkingOut())
        launch(player, 16, 16);
}

void oSpringTrap::launchItem(oItem& item) {
    if (!isReadyFor(item.x) || item.held || !item.active) return;
    launch(item, 24, 8);
    if (const auto* damsel = item.as<oDamsel>()) item.xVel += sign(damsel->facing);
}

void oSpringTrap::launchCreature(oEnemy& creature) {
    // Creatures have their origin at the corner, so 8 is added to reach the middle; players and
    // items are passed as they are.
    if (!isReadyFor(creature.x + 8) || creature.flying) return;
    launch(creature, 16, 8);
    creature.xVel += sign(creature.facing);
}

bool oSpringTrap::isReadyFor(double centreX) const {
    // It must be back in its resting picture and cooled down, with the body's middle less than 6
    // pixels from its own.
    return picture == sSpringTrap && cooldown == 0 && std::abs(centreX - (x + 8)) < 6;
}

void oSpringTrap::launch(Body& body, double lift, double speed) {
    play(sSpringTrapSprung, 1);
    playSound(sndBoing);
    cooldown = 10;
    body.y -= lift;
    body.yVel = -speed;
}

}  // namespace umberlok
