/*
 * Runs the shopkeeper as a state machine on top of Walker, whose step calls act only while he is
 * neither stunned nor dead. IDLE and FOLLOW are friendly and go to serve; PATROL and WALK
 * alternate until he notices the player, and ATTACK hunts. An offence, a blow or recovery from a
 * stun leads to ATTACK, and his first step of hunting frees the stock. thiefLevel and murderer are
 * global, so they also decide how other keepers receive the player.
 */
#include "creatures/shop/shopkeeper.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "frontend/scenes/challenges.h"
#include "pictures/items.h"
#include "pictures/player.h"
#include "world/effects/shots.h"
#include "world/items/melee.h"
#include "world/items/weapons.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr Poses POSES{
    .standing = sShopLeft,
    .running = sShopRunLeft,
    .throwing = sShopThrowL,
    .dazed = sShopStunL,
    .flung = sShopDieLL,
    .dropping = sShopDieLR,
    .bouncing = sShopBounceL,
    .falling = sShopFallL,
    .corpse = sShopDieL,
    .carried = sShopHeldL,
    .carriedDead = sShopDHeldL,
};

// By offence.
constexpr std::array OUTCRIES{
    phrase("COME BACK HERE, THIEF!"),
    phrase("DIE, YOU VANDAL!"),
    phrase("TERRORIST!"),
    phrase("HEY, ONLY I CAN DO THAT!"),
};

constexpr double NOTICING_RANGE = 64;
constexpr double SHOOTING_RANGE = 96;
constexpr int FRAMES_TO_RELOAD = 30;

}  // namespace

DEFINE_KIND(oShopkeeper, Walker).picture(sShopLeft).meets(&oShopkeeper::snatch);
DEFINE_KIND(oShopkeeper2, oShopkeeper);

void oShopkeeper::create() {
    Walker::create();
    type = "Shopkeeper";
    deathRow = DeathBy::Shopkeeper;
    hp = 20;
    favor = 12;
    stunTime = 5;
    facing = LEFT;
    xVel = 0;
    yVelLimit = 8;
    dropsOnLanding = 3;
}

const Poses& oShopkeeper::poses() const {
    return POSES;
}

void oShopkeeper::draw() {
    Walker::draw();
    if (!hasGun || isFriendly()) return;
    drawPicture(facing == LEFT ? sShotgunLeft : sShotgunRight, 0, x + 8 + 2 * sign(facing), y + 10);
}

// Every offence of one frame counts, and none after it: not even out of sight, where he takes no step to get angered.
void oShopkeeper::takeOffence(Offence offence) {
    if (dead || angered || grudge == Grudge::Settled) return;
    grudge = Grudge::Fresh;
    status = ATTACK;
    // The offence is the index, so a new Offence needs its phrase at the same place; at() throws
    // when there is none.
    const std::string_view outcry = OUTCRIES.at(static_cast<std::size_t>(offence));
    showMessage(global.murderer ? tr("YOU'LL PAY FOR YOUR CRIMES!") : tr(outcry), "", 80);
    // Two offences in one frame take the level from 0 to 2 and then to 5. shopsAreHostile is true
    // from 1 up.
    global.thiefLevel += global.thiefLevel > 0 ? 3 : 2;
}

void oShopkeeper::endStep() {
    if (grudge == Grudge::Fresh) grudge = Grudge::Settled;
}

void oShopkeeper::act() {
    oPlayer1* player = thePlayer();
    if (!player) return;
    // Tested ahead of the branches below, so he hunts in the same step in which he notices the
    // player.
    if ((status == PATROL || status == WALK) && notices(*player)) status = ATTACK;

    if (isFriendly()) {
        serve(*player);
    } else if (status == PATROL) {
        bounced = false;
        if (hasRested()) setOff();
    } else if (status == WALK) {
        shuffle();
    } else if (status == ATTACK) {
        hunt(*player);
    }
}

// There are two ways to be noticed: alive and within 64 pixels, at any height above him but less
// than 16 below his middle, or within 4 pixels of his column, however far up or down.
bool oShopkeeper::notices(const oPlayer1& player) const {
    const bool isNear = !player.dead && distanceBetween(*this, player) < NOTICING_RANGE && player.y - (y + 8) < 16;
    return isNear || std::abs(player.x - (x + 8)) < 4;
}

// He looks for his footing at the height of his head, so each walk is one short step and he keeps to his post.
void oShopkeeper::shuffle() {
    animationSpeed = 0.5;
    turnAtWalls();
    if (!hasWallBeside(*this, facing)) pause();
    xVel = 1.5 * sign(facing);
    if (oneIn(100)) pause();
    // IDLE is the friendly state, so if it were left standing he would serve the player again on
    // the next step.
    if (status == IDLE) status = PATROL;
}

void oShopkeeper::hunt(const oPlayer1& player) {
    animationSpeed = 1;
    if (!angered) giveUpStock();
    turnToward(player, 20);
    charge();
    // The reload timer runs only while he holds a gun, and his aim is tested only once it has run
    // out.
    if (hasGun && !countDown(firing) && hasInSights(player)) shoot();
    if (wantsToJump(player)) yVel = -rand(7, 8);
    if (!colBot && player.y > y + 8) xVel = 1.5 * sign(facing);
    if (player.dead) status = WALK;
}

void oShopkeeper::giveUpStock() {
    angered = true;
    // This frees every item that all finds, not just those of his own shop.
    for (oItem& item : all<oItem>()) item.makeFree();
}

void oShopkeeper::turnToward(const oPlayer1& player, int framesUntilNextTurn) {
    if (countDown(turnTimer)) return;
    // Returning here leaves the timer at zero, so the test is repeated on the next step. Within 16
    // pixels he keeps his direction instead of flipping back and forth as the player passes him.
    if (!colBot || std::abs(player.y - (y + 8)) >= 8 || distanceBetween(*this, player) <= 16) return;
    facing = facingToward(x + 8, player.x);
    turnTimer = framesUntilNextTurn;
}

bool oShopkeeper::hasInSights(const oPlayer1& player) const {
    const bool isAhead = (player.x - (x + 8)) * sign(facing) > 0;
    return isAhead && std::abs(player.y - (y + 8)) < 32 && distanceBetween(*this, player) < SHOOTING_RANGE;
}

void oShopkeeper::shoot() {
    const int ahead = sign(facing);
    flashMuzzle({x + 8 + 8 * ahead, y + 9}, facing);
    const Point muzzle{x + 8 + 4 * ahead, y + 8};
    // With the muzzle inside a wall no pellets fly, but the recoil, the sound and the reload
    // follow all the same.
    if (!solidAt(muzzle.x, muzzle.y)) firePellets(muzzle, facing, xVel, /*safe=*/true);
    yVel -= 1;
    xVel -= 3 * ahead;
    playSound(sndShotgun);
    firing = FRAMES_TO_RELOAD;
}

// Over a wall, or over a gap unless the player is down there.
bool oShopkeeper::wantsToJump(const oPlayer1& player) const {
    if (!colBot || isCollisionTop(4)) return false;
    if (player.y > y && std::abs(player.x - (x + 8)) < 64) return false;
    // With x at 100 he looks at 84 on the left and at 132 on the right.
    const double ahead = facing == LEFT ? x - 16 : x + 32;
    return solidAt(ahead, y) || (player.y <= y + 16 && !solidAt(ahead, y + 16));
}

void oShopkeeper::snatch(oShotgun& gun) {
    if (hp < 1 || status != ATTACK || hasGun) return;
    gun.leaveHand();
    gun.destroy();
    hasGun = true;
}

void oShopkeeper::dropGun() {
    // tumble calls this on every step that he is down, so only the first call finds a gun to
    // throw.
    if (!hasGun) return;
    hasGun = false;
    auto& gun = spawnFree<oShotgun>(x + 8, y + 8);
    gun.yVel = rand(4, 6);
    gun.xVel = xVel < 0 ? -rand(4, 6) : rand(4, 6);
}

void oShopkeeper::touchPlayer(oPlayer1& player) {
    if (!isFriendly() && hp > 0 && !player.dead && !player.stunned) Walker::touchPlayer(player);
}

void oShopkeeper::loseToStomp(oPlayer1& player) {
    takeStomp(player, roundedUpStompDamage(player));
}

// Only a blade hurts him, and any blow brings him to his feet.
void oShopkeeper::takeBlow(const MeleeHit& hit) {
    if (!noticesBlow()) return;
    if (hit.type == "Machete") {
        takeHit(hit);
    } else {
        playSound(sndHit);
    }
    nudge(hit.x < x);
    status = ATTACK;
}

void oShopkeeper::tumble() {
    dropGun();
    Walker::tumble();
}

Picture oShopkeeper::stunnedPicture() const {
    if (colBot) return POSES.dazed;
    if (bounced) return yVel < 0 ? POSES.bouncing : POSES.falling;
    return xVel < 0 ? POSES.flung : POSES.dropping;
}

// Whatever killed him, the player is blamed.
void oShopkeeper::die() {
    // In the challenge a kill only raises the tally there, up to 99: no record, no murder and no
    // gold.
    if (auto* challenge = first<oStarsRoom>()) {
        challenge->kills = std::min(challenge->kills + 1, 99);
        return;
    }
    recordKill(KillOf::Shopkeeper, global.shopkeepers);
    global.murderer = true;
    for (int left = rand(1, 4); left > 0; --left) {
        auto& nugget = spawn<oGoldNugget>(x + 8, y + 8);
        nugget.xVel = randSpread(1, 3);
        nugget.yVel = -1;
    }
}

void oShopkeeper::payForCrushing() {
    // The test keeps a corpse that die has recorded from being counted twice. The murder stands
    // either way.
    if (hp > 0) recordKill(KillOf::Shopkeeper, global.shopkeepers);
    global.murderer = true;
    // A keeper already down has let go of the gun, or keeps it under the rock with him.
    if (!isDown()) dropGun();
}

void oShopkeeper2::create() {
    oShopkeeper::create();
    status = ATTACK;
    hasGun = false;
}

void oShopkeeper2::step() {
    oShopkeeper::step();
    // The base step may already have destroyed him. The timer runs only while he is DEAD, so a
    // corpse that is moved, and thus STUNNED again, waits until it lies still.
    if (destroyed() || status != DEAD || countDown(deathTimer)) return;
    bleed(x + 8, y + 8, 3);
    destroy();
}

}  // namespace umberlok
