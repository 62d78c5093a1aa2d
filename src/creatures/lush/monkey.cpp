/*
 * Runs a monkey that climbs vines, walks, leaps at the player and rides on them until its counter
 * runs out. Then playTrick trips or robs the player, and jumpOff throws it clear. Leaps go through
 * BOUNCE and RECOVER, and comeDown ends them on the ground as IDLE or on a vine as HANG. Three
 * counters run down in each step, whatever the state, and keep it from grabbing, catching a vine
 * or flinging again too soon.
 */
#include "creatures/lush/monkey.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/gait.h"
#include "pictures/creatures.h"
#include "world/items/bomb.h"
#include "world/items/rope.h"
#include "world/terrain/climbing.h"
#include "world/terrain/liquids.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr double LEAPING_RANGE = 64;
constexpr int DEPTH_AT_LARGE = 40;
constexpr int DEPTH_ON_BACK = 120;

void trip(oPlayer1& player) {
    player.xVel = 3 * sign(player.facing);
    player.yVel = -3;
    player.stunned = true;
    player.stunTimer = 40;
    player.state = oPlayer1::FALLING;
    if (player.holdItem) player.scrDropItem(0, 0);
    playSound(sndHit);
}

template <class Loot>
Loot& tossAway(Point from) {
    auto& loot = spawn<Loot>(from);
    loot.xVel = randSpread(1, 3);
    loot.yVel = -rand(3, 4);
    playSound(sndThrow);
    return loot;
}

void playTrick(oPlayer1& player, Point from) {
    // With levelType 2 a nugget is worth 750.
    const int nuggetWorth = 500 + 125 * global.levelType;
    // Each trick is tried only if those before it fell through. A player with enough money, rope
    // and bombs is tripped 25 times in 100, loses gold 60 times, and rope or a bomb 7.5 times
    // each. One who has none of these may get off free.
    if (oneIn(4)) {
        trip(player);
    } else if (global.money >= nuggetWorth && rand(1, 10) <= 8) {
        global.money -= nuggetWorth;
        tossAway<oGoldNugget>(from).delayCollection();
    } else if (oneIn(2) && global.rope > 0) {
        --global.rope;
        tossAway<oRopeThrow>(from);
    } else if (global.bombs > 0) {
        --global.bombs;
        auto& bomb = tossAway<oBomb>(from);
        // One stolen bomb in ten comes out lit.
        bomb.armed = oneIn(10);
        if (bomb.armed) bomb.lightShortFuse(40);
    }
}

}  // namespace

DEFINE_KIND(oMonkey, oEnemy).picture(sMonkeyHangL).meets(&oMonkey::fling);

void oMonkey::create() {
    oEnemy::create();
    type = "Monkey";
    status = HANG;
    facing = randomFacing();
    swimming = findAt<oWater>(x, y);
    setCollisionBounds(4, 6, 12, 16);
}

void oMonkey::step() {
    if (!reactToWorld()) return;
    move();
    // In these three states it holds on to something, so gravity must not pull it off.
    if (status != HANG && status != CLIMB && status != GRAB) applyGravity();
    if (!swimming && findAt<oWater>(x + 8, y + 8)) splash(x + 8, y);  // even in lava
    if (hp < 1 || isBuried()) {
        die();
        return;
    }

    glanceOffWalls(*this);
    const bool onGround = isCollisionBottom(1);
    countDown(grabCounter);
    countDown(vineCounter);
    countDown(throwCounter);
    // Set before act, so a change of state shows in the depth one step later.
    depth = isClinging() ? DEPTH_ON_BACK : DEPTH_AT_LARGE;
    act(onGround);
    if (!isClinging() && isCollisionTop(1)) yVel = 1;
    picture = pose(onGround);
}

void oMonkey::die() {
    bleed(x + 8, y + 8, 3);
    if (countsAsKill) {
        countInRealLevel(global.totalMonkeyKills);
        ++global.monkeys;
        ++global.kills;
    }
    destroy();
}

void oMonkey::act(bool onGround) {
    switch (status) {
        case WALK: walk(); break;
        case BOUNCE: bounce(onGround); break;
        case RECOVER: comeDown(onGround); break;
        case CLIMB: climb(); break;
        case GRAB: ride(); break;
        case HANG:
            xVel = yVel = 0;
            if (!countDown(counter)) status = CLIMB;
            break;
        case IDLE: idle(); break;
        case DROWNED: break;
        default:  // whatever another kind made of it
            status = IDLE;
            xVel = 0;
    }
}

void oMonkey::idle() {
    xVel = 0;
    if (!countDown(counter)) status = WALK;
    // Comes after the countdown, so a near player wins over the start of a walk.
    if (isPlayerNear()) status = BOUNCE;
}

void oMonkey::walk() {
    turnAtWall(*this);
    xVel = 2 * sign(facing);
    if (stopsToRest(*this)) status = IDLE;
}

void oMonkey::bounce(bool onGround) {
    // On the ground BOUNCE makes the leap. Once it is in the air, the same state gives the cry and
    // passes on to RECOVER.
    if (onGround) {
        leapAtPlayer(*this, x + 8, 2, rand(4, 5));
        facing = facingToward(0, xVel);
    } else {
        status = RECOVER;
        playSound(sndMonkey);
    }
}

void oMonkey::comeDown(bool onGround) {
    // In the air it goes on falling until it meets something to climb, and even then only if
    // vineCounter has run out.
    if (!onGround && (vineCounter > 0 || !isCollisionLadder())) return;
    xVel = yVel = 0;
    settle(onGround ? IDLE : HANG);
}

void oMonkey::settle(State state) {
    status = state;
    counter = rand(10, 40);
}

void oMonkey::climb() {
    xVel = 0;
    yVel = climbsUp ? -1 : 1;
    // Looks for vine at its top on the way up and at y + 22 on the way down. Where the vine ends
    // it turns round and hangs for a while.
    if (!findAt<oVine>(x + 8, climbsUp ? y : y + 22)) {
        climbsUp = !climbsUp;
        settle(HANG);
    }
    // Leaps only at a player below it. This may replace the HANG just set above.
    if (!isPlayerNear() || thePlayer()->y <= y) return;
    status = BOUNCE;
    // Without this pause comeDown could catch the very vine it is leaving.
    vineCounter = 30;
    leapAtPlayer(*this, x, 3, rand(2, 4));
    facing = facingToward(0, xVel);
}

void oMonkey::ride() {
    oPlayer1* player = thePlayer();
    if (!player) {
        jumpOff(0);
        return;
    }
    xVel = yVel = 0;
    // It is placed afresh from the player in each step, at the offset taken when it grabbed hold.
    x = player->x + grip.x;
    y = player->y + grip.y;
    facing = player->facing;
    if (countDown(counter)) return;

    playTrick(*player, {x, y});
    // It leaves on the side away from the player: with the player to its right it faces left and
    // goes left.
    facing = player->x > x + 8 ? LEFT : RIGHT;
    jumpOff(3 * sign(facing));
    // Must follow jumpOff, which sets the upward speed to 4.
    yVel = -rand(2, 4);
}

void oMonkey::jumpOff(double xSpeed) {
    status = BOUNCE;
    xVel = xSpeed;
    yVel = -4;
    vineCounter = 20;
    grabCounter = 60;
}

bool oMonkey::isPlayerNear() const {
    return distanceTo<oPlayer1>(*this) < LEAPING_RANGE;
}

Picture oMonkey::pose(bool onGround) const {
    if (status == HANG) return sMonkeyHangL;
    if (status == CLIMB || status == GRAB) return sMonkeyClimbL;
    if (!onGround) return sMonkeyJumpL;
    return status == WALK ? sMonkeyWalkL : sMonkeyLeft;
}

void oMonkey::fling(oItem& item) {
    const auto* rope = item.as<oRopeThrow>();
    // Needs a free monkey and a loose, active item. A rope that is falling is left alone.
    if (throwCounter > 0 || isClinging() || !item.active || item.held || (rope && rope->falling)) return;
    item.xVel = 5 * sign(facing);
    item.yVel = -4;
    if (rope) {
        if (!solidAt(item.x, item.y)) item.y = y - 2;
    } else if (!solidAt(item.x, item.y - 2)) {
        item.y -= 2;
    }
    // The pause keeps it from flinging the same thing again at once.
    throwCounter = 60;
    status = IDLE;
    counter = rand(20, 60);
}

void oMonkey::touchPlayer(oPlayer1& player) {
    if (std::abs(player.x - (x + 8)) > 4 || isClinging()) return;
    if (isStompedBy(player, 2)) {
        rebound(player);
        --hp;
    } else if (player.invincible == 0 && grabCounter == 0) {
        // Pulls it to between 6 and 10 above the player's y before the grip is taken. With the
        // player at 100, a monkey at 80 is brought to 90 and its grip is -10.
        y = std::clamp(y, player.y - 10, player.y - 6);
        status = GRAB;
        xVel = yVel = 0;
        grip = {x - player.x, y - player.y};
        counter = rand(40, 80);
    }
}

}  // namespace umberlok
