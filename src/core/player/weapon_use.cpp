/*
 * Carries out the attack of the weapon in hand. useWeapon finds the row of USES for the held item
 * and calls its function, which checks for itself whether the player is free to act. Swings wait
 * for the whip and shots for player.firing, which the guns and the sceptre set and which has to be
 * counted down elsewhere before the next shot. useWeapon reads holdItem without a check, so the
 * player must be holding something.
 */
#include "core/player/weapon_use.h"

#include "core/common.h"
#include "core/kind_table.h"
#include "core/physics/solid.h"
#include "core/player/attack.h"
#include "core/player/player.h"
#include "creatures/enemy.h"
#include "world/effects/particles.h"
#include "world/effects/psychic.h"
#include "world/effects/shots.h"
#include "world/effects/web.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

// Starting values for player.firing. canFire refuses until it is back at 0, so the shotgun's wait
// is twice the pistol's.
constexpr int firingPistolMax = 20;
constexpr int firingShotgunMax = 40;

double aheadOf(const oPlayer1& player, double distance) {
    return player.x + distance * sign(player.facing);
}

bool canSwing(const oPlayer1& player) {
    return !player.scrPlayerIsDucking() && !player.whipping;
}

bool canFire(const oPlayer1& player) {
    return !player.scrPlayerIsDucking() && player.firing == 0;
}

void swingMachete(oPlayer1& player) {
    if (canSwing(player)) beginSwing(player, 1);
}

void swingMattock(oPlayer1& player) {
    // Unlike the machete, the mattock can be swung only by a player standing on the ground.
    if (!canSwing(player) || !player.isOnGround()) return;
    beginSwing(player, 0.2);
    player.cantJump = 20;
}

void flash(const oPlayer1& player, double distance, double drop) {
    flashMuzzle({aheadOf(player, distance), player.y + drop}, player.facing);
}

// Callers pass the same distance here as to flash, so that shot and muzzle flash start equally far
// ahead.
template <class Shot>
void shoot(const oPlayer1& player, double distance) {
    auto& shot = spawn<Shot>(aheadOf(player, distance), player.y - 2);
    shot.xVel = muzzleSpeed(player.facing, player.xVel);
    shot.yVel = 0;
}

// The cooldown is set before the early return, so a hanging or climbing player still has to wait
// but is not pushed off. Others are thrown back and slightly up: a shotgun fired to the right from
// rest gives -3 and -1.
void recoil(oPlayer1& player, double kick, int cooldown) {
    playSound(sndShotgun);
    player.firing = cooldown;
    if (player.state == oPlayer1::HANGING || player.state == oPlayer1::CLIMBING) return;
    player.xVel -= kick * sign(player.facing);
    player.yVel -= 1;
}

void firePistol(oPlayer1& player) {
    if (!canFire(player)) return;
    flash(player, 9, 1);
    shoot<oBullet>(player, 9);
    recoil(player, 1, firingPistolMax);
}

void fireShotgun(oPlayer1& player) {
    if (!canFire(player)) return;
    flash(player, 9, 1);
    firePellets({aheadOf(player, 9), player.y - 2}, player.facing, player.xVel, /*safe=*/false);
    recoil(player, 3, firingShotgunMax);
}

void fireWebCannon(oPlayer1& player) {
    if (!canFire(player)) return;
    flash(player, 18, 0);
    shoot<oWebBall>(player, 18);
    recoil(player, 1, firingPistolMax);
}

// Sets the cooldown itself instead of calling recoil, so the sceptre gives no kick and has its own
// sound.
void fireSceptre(oPlayer1& player) {
    if (!canFire(player)) return;
    for (int i = 0; i < 3; ++i) {
        auto& spark = spawn<oPsychicCreateP>(aheadOf(player, 12), player.y + 4);
        spark.xVel = rand(1, 3) * sign(player.facing);
        spark.yVel = -random(2);
    }
    spawn<oPsychicWaveP>(aheadOf(player, 12), player.y - 2).xVel = 6 * sign(player.facing);
    playSound(sndPsychic);
    player.firing = firingPistolMax;
}

// It tries three cells higher to find room, and no more: the rest is the player's risk.
Point teleportTarget(const oPlayer1& player) {
    // From 64 to 128 pixels, in whole cells. A leap up that passes the top of the room is brought
    // back down cell by cell.
    const int leap = CELL * rand(4, 8);
    Point target{player.x, player.y};
    if (player.kUp) {
        target.y -= leap;
        while (target.y < CELL) target.y += CELL;
    } else {
        target.x = std::clamp(aheadOf(player, leap), 8.0, room().width - 8.0);
    }
    // The search also ends near the top of the room. From y 20 one step gives 4, which the last
    // line raises to 8.
    for (int tries = 0; tries < 3 && target.y > CELL && findAround<oSolid>(target.x, target.y, 4); ++tries) {
        target.y -= CELL;
    }
    return {target.x, std::max(target.y, 8.0)};
}

void teleport(oPlayer1& player) {
    // With up held, neither ducking nor a running cooldown holds the teleporter back.
    if (player.kDown || (!player.kUp && !canFire(player))) return;
    const Point target = teleportTarget(player);
    for (int i = 0; i < 3; ++i) spawn<oFlareSpark>({player.x - 4 + rand(0, 8), player.y - 4 + rand(0, 8)});
    player.warpTo(target.x, target.y);
    // Asked after warpTo, so it is the place of arrival that counts. A single enemy met there is
    // killed, even if several overlap.
    if (auto* victim = findMeeting<oEnemy>(player, player.x, player.y)) {
        victim->bleed(player.x, player.y, 3);
        victim->hp -= 99;
        victim->destroy();
    }
    playSound(sndTeleport);
    player.state = oPlayer1::FALLING;
}

void raiseBow(oPlayer1& player) {
    if (player.kDown) return;
    // Tested before canFire, so the message appears during a cooldown too. Raising the bow spends
    // no arrow.
    if (global.arrows <= 0) {
        showMessage(tr("I'M OUT OF ARROWS!"), "", 80);
    } else if (canFire(player) && !player.bowArmed) {
        player.bowArmed = true;
        playSound(sndBowPull);
    }
}

// Pairs a kind of weapon with its function. A new weapon needs a row in USES before useWeapon can
// serve it.
struct Use {
    const KindInfo* kind;
    void (*use)(oPlayer1&);
};

const Use USES[] = {
    {&kindOf<oMachete>(), swingMachete},    {&kindOf<oMattock>(), swingMattock}, {&kindOf<oPistol>(), firePistol},
    {&kindOf<oWebCannon>(), fireWebCannon}, {&kindOf<oShotgun>(), fireShotgun},  {&kindOf<oSceptre>(), fireSceptre},
    {&kindOf<oTeleporter>(), teleport},     {&kindOf<oBow>(), raiseBow},
};

}  // namespace

void useWeapon(oPlayer1& player) {
    rowFor(*player.holdItem, USES).use(player);
}

}  // namespace umberlok
