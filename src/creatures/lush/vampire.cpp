/*
 * Runs a vampire that has two ways of moving. On foot it rests or walks until the player is near,
 * then charges, and BOUNCE and RECOVER carry it over walls and gaps. As a bat it flies at the
 * player or hangs from a ceiling, with gravity off. The attack, the leap and the roost can all
 * lead to FLY, and touching ground or water brings it back to IDLE.
 */
#include "creatures/lush/vampire.h"

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "creatures/remains.h"
#include "pictures/creatures.h"
#include "world/effects/particles.h"
#include "world/items/breakables.h"
#include "world/items/equipment.h"

namespace umberlok {
namespace {

constexpr double WAKING_RANGE = 90;
constexpr double CHARGING_RANGE = 96;
constexpr double CHASING_RANGE = 160;

constexpr Poses POSES{
    .standing = sVampireLeft,
    .running = sVampireRunL,
    .dazed = sVampireStunL,
    .flung = sVampireDieLL,
    .dropping = sVampireDieLR,
    .bouncing = sVampireBounceL,
    .falling = sVampireFallL,
    .carried = sVampireHeldL,
    .carriedDead = sVampireDHeldL,
};

}  // namespace

DEFINE_KIND(oVampire, Walker).picture(sVampireLeft).meets(&oVampire::drink);

void oVampire::create() {
    Walker::create();
    type = "Vampire";
    deathRow = DeathBy::Vampire;
    hp = 6;
    sturdy = false;
    bloodless = true;
    myGrav = myGravNorm = 0.2;
    stunTime = 60;
}

const Poses& oVampire::poses() const {
    return POSES;
}

void oVampire::fall() {
    // Three times its usual 0.2, so it drops fast while stunned.
    if (status == STUNNED) myGrav = 0.6;
    move();
    probeContacts();
    if (!held && status != HANG && status != FLY) applyGravity();

    // On top of the shared step's flames, so it burns out twice as fast.
    if (countDown(burning) && oneIn(5)) spawn<oBurn>({x + rand(4, 12), y + rand(4, 12)});
}

void oVampire::beCrushed() {
    spawn<oSmokePuff>(x + 8, y + 8);
    Walker::beCrushed();
}

void oVampire::act() {
    switch (status) {
        case IDLE:
            // Lets the next fall bounce afresh.
            bounced = false;
            rest();
            watchForPlayer(true);
            break;
        case WALK:
            strollOnGround();
            watchForPlayer(false);
            break;
        case BOUNCE:
            // It stays in BOUNCE until its feet are off the ground, and only then counts as coming
            // down.
            if (colBot) yVel = -rand(3, 6);
            if (!colBot) status = RECOVER;
            break;
        case ATTACK: attack(); break;
        case RECOVER: comeDown(); break;
        case HANG: hang(); break;
        default: fly();
    }
}

void oVampire::watchForPlayer(bool turnsToFace) {
    // This is false when there is no player, so thePlayer can be used below.
    if (!isPlayerWithin(CHARGING_RANGE)) return;
    status = ATTACK;
    if (turnsToFace && thePlayer()->x != x + 8) facing = facingToward(x + 8, thePlayer()->x);
}

void oVampire::attack() {
    const bool wallAhead = facing == LEFT ? isCollisionLeft(4) : isCollisionRight(4);
    // A wall with a ceiling overhead cannot be leapt, so it turns back. Any other wall, or a gap,
    // makes it leap.
    if (wallAhead && colTop) {
        facing = opposite(facing);
    } else if (wallAhead || !solidAt(x + 8 * sign(facing), y + 16)) {  // it sees a gap later when running right
        status = BOUNCE;
    }
    const oPlayer1* player = thePlayer();
    // Checked last, so flying wins over the leap chosen above. The player must be less than 32 to
    // the side and higher than y + 8.
    if (player && std::abs(player->x - x) < 32 && player->y < y + 8 && !findAt<oWater>(x + 8, y + 8)) status = FLY;
    xVel = 4 * sign(facing);
}

void oVampire::comeDown() {
    // In mid-leap a wall turns it round, and this comes before the landing test.
    if (facing == LEFT ? colLeft : colRight) {
        facing = opposite(facing);
        xVel = -xVel;
    } else if (colBot) {
        status = IDLE;
        xVel = yVel = 0;
        counter = rand(40, 100);
    } else if (!findAt<oWater>(x + 8, y + 8) && (oneIn(100) || findAt<oWater>(x + 8, y + 24))) {
        status = FLY;
    }
}

void oVampire::hang() {
    xVel = yVel = 0;
    const oPlayer1* prey = preyInTheOpen();
    if (!prey) return;
    const bool passesBelow = isPlayerWithin(WAKING_RANGE) && prey->y > y + 16;
    // It stays put while it has a ceiling and no player passes below. If the ceiling goes, it
    // flies off, provided there is prey in the open.
    if (!passesBelow && solidAt(x + 8, y - 1)) return;
    status = FLY;
    playSound(sndBat);
}

void oVampire::fly() {
    xVel = yVel = 0;
    const oPlayer1* prey = preyInTheOpen();
    if (!prey) {
        riseToRoost(1);
        return;
    }
    // Beyond 160 it gives up the chase and climbs at 2, towards a ceiling to hang from.
    if (isPlayerWithin(CHASING_RANGE)) {
        flapToward(*this, *prey, 2);
    } else {
        riseToRoost(2);
    }
    facing = facingToward(x + 8, prey->x);
    // Comes last, so ground or water also ends a HANG set just above.
    if (colBot || findAt<oWater>(x, y)) status = IDLE;
}

void oVampire::riseToRoost(double speed) {
    if (solidAt(x + 8, y - 1)) {
        status = HANG;
    } else {
        yVel = -speed;
    }
}

// From its mask to the top left of the player's picture.
bool oVampire::isPlayerWithin(double range) const {
    const oPlayer1* player = thePlayer();
    if (!player) return false;
    const Rect mask = bounds();
    const Point corner{player->x - 8, player->y - 8};
    // Clamping the corner to the mask gives the nearest point of the mask. If the mask starts at
    // 100 and the corner is level with it at 90, the distance is 10; inside the mask it is 0.
    return pointDistance(corner.x, corner.y, std::clamp<double>(corner.x, mask.left, mask.right),
                         std::clamp<double>(corner.y, mask.top, mask.bottom)) < range;
}

void oVampire::choosePicture() {
    // The walker's choice comes first, and the three states that it does not know replace it.
    Walker::choosePicture();
    if (status == HANG) picture = sVampireBatHang;
    if (status == FLY) picture = sVampireBatLeft;
    if (status == RECOVER) picture = sVampireJumpL;
}

Picture oVampire::stunnedPicture() const {
    return colBot ? picture : Walker::stunnedPicture();
}

void oVampire::die() {
    scatterSkeleton(x + 8, y + 8);
    countKill(KillOf::Vampire, global.vampires);
    spawnFree<oCapePickup>(x + 8, y + 8);
    destroy();
}

void oVampire::drink(oBlood& drop) {
    // There is no upper limit, so it can rise above the 6 it starts with.
    ++hp;
    drop.destroy();
}

}  // namespace umberlok
