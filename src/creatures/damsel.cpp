/*
 * Takes a carried, buyable item through a set of states, from calling for help to being thrown,
 * running, kissed, led out or dead. Each step runs the plain item step, then exits, water,
 * crushing and hazards, and only then act(), which does the work of the current status. The end of
 * an animation moves YELL, KISS and EXIT on. Blows, spears and falls meet in THROWN, and
 * lieThrown() decides there between RUN and DEAD. One counter serves both the wait between calls
 * and the stun, so whoever sets the status must set the counter to suit.
 */
#include "creatures/damsel.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/shop/shop_rules.h"
#include "pictures/player.h"
#include "pictures/traps.h"
#include "world/doors.h"
#include "world/effects/particles.h"
#include "world/effects/popups.h"
#include "world/effects/web.h"
#include "world/items/melee.h"
#include "world/terrain/liquids.h"
#include "world/traps/spear_trap.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr int KISSES_IN_HER_PRICE = 3;
constexpr double WORTH_ALIVE = 12;
constexpr double WORTH_DEAD = 8;
constexpr int DEPTH_IN_DOORWAY = Depth::IN_DOORWAY + 1;  // behind her rescuer

Picture inHerLook(Picture damsel, Picture explorer) {
    return global.isDamsel ? explorer : damsel;
}

// The full count of a death. perishInTrap() raises the lifetime total alone.
void countKilling() {
    ++global.damselsKilledTotal;
    ++global.damselsKilled;
    ++global.kills;
}

}  // namespace

DEFINE_KIND(oDamsel, oItem).picture(sDamselLeft).meets(&oDamsel::takeBlow);
DEFINE_KIND(oYellHelp, oDrawnSprite).picture(sYellHelp).depth(Depth::FRONT);

void oDamsel::create() {
    oItem::create();
    type = "Damsel";
    setCollisionBounds(-4, -4, 4, 8);
    play(inHerLook(sDamselLeft, sStandLeft), 0.5);
    heavy = true;
    cost = KISSES_IN_HER_PRICE * getKissValue();
    // The text quotes the price, so the cost has to be set first. With a kiss value of 1000 it
    // ends in "3000!".
    buyMessage = global.isDamsel ? tr("I'LL LET YOU HAVE HIM FOR $") : tr("I'LL LET YOU HAVE HER FOR $");
    buyMessage += std::to_string(cost) + "!";
}

void oDamsel::step() {
    oItem::step();
    if (destroyed()) return;
    seekExit();
    if (status == EXIT) {
        depth = DEPTH_IN_DOORWAY;
        invincible = true;
    }
    countDown(hit);
    reactToWater();
    if (cost > 0 && hp <= 0) scrShopkeeperAnger(*this, Offence::HarmToDamsel);
    // Her origin lies inside her collision box, so solid ground at that point means she is
    // embedded in it. Nothing may follow beCrushed(), which destroys her.
    if (!invincible && !held && solidAt(x, y)) {
        beCrushed();
        return;
    }
    if (!invincible) reactToHazards();

    // A corpse that falls faster than 2 becomes THROWN again as well. The dead flag keeps its
    // second landing from being counted as another death.
    if (!held && yVel > 2 && status != THROWN) {
        status = THROWN;
        playSound(sndDamsel);
    }
    // Lost hp leads to THROWN first, so that lieThrown() can lay the body down and count the death
    // in one place.
    if (hp <= 0 && status != DEAD && status != EXIT) status = THROWN;
    act();
    // Status and not hp picks the worth: 12 while THROWN, 8 once DEAD.
    if (status == THROWN || status == DEAD) offering.await(*this, {x, y}, status == THROWN ? WORTH_ALIVE : WORTH_DEAD);
}

void oDamsel::draw() {
    drawPicture(picture, frame, x, y, {facing == RIGHT ? -1.0 : 1.0});
    drawPriceTag();
}

// She is destroyed only when the EXIT animation has run out, so step() goes on running while she
// walks through the door.
void oDamsel::animationEnd() {
    if (status == YELL) {
        status = IDLE;
        counter = FRAMES_BETWEEN_CALLS;
    } else if (status == KISS) {
        status = SLAVE;
    } else if (status == EXIT) {
        destroy();
    }
}

void oDamsel::becomeOwned() {
    // A cost of zero marks her as already owned, so a second call neither counts nor announces
    // anything. Clearing the cost also ends the shopkeeper check in step().
    if (cost <= 0) return;
    ++global.damselsBought;
    cost = 0;
    forSale = false;
    announceGain({.gained = phrase("YOU MUST BE IN LOVE!")});
}

void oDamsel::kiss() {
    status = KISS;
    picture = inHerLook(sDamselKissL, sPKissL);
}

void oDamsel::seekExit() {
    // walkOutThrough() clears active, so one rescue is not counted again on the next step.
    if (!active || hp <= 0 || held || status == THROWN) return;
    const oExit* door = findAt<oExit>(x, y);
    if (!door) return;
    walkOutAlone(*door);
    // Getting out by herself is a rescue for the lifetime statistics in any room.
    if (!isRealLevel()) ++global.damselsSavedTotal;
}

void oDamsel::walkOutThrough(const Instance& door) {
    countInRealLevel(global.damselsSavedTotal);
    ++global.damsels;
    ++global.xdamsels;
    leaveHand();
    x = door.x + 8;
    y = door.y + 8;
    xVel = yVel = 0;
    play(inHerLook(sDamselExit, sPExit), animationSpeed);
    status = EXIT;
    active = canPickUp = false;
}

void oDamsel::walkOutAlone(const Instance& door) {
    walkOutThrough(door);
    picture = inHerLook(sDamselExit2, sPExit);
    playSound(sndSteps);
}

// Gravity is set afresh here on every step. The zero that perishInTrap() gives it must therefore
// come later in the step, and lasts only until the next call.
void oDamsel::reactToWater() {
    const bool wasSwimming = swimming;
    swimming = findAt<oWaterSwim>(x, y);
    if (swimming && !wasSwimming) splash(x, y);
    myGrav = swimming ? 0.2 : 0.6;
}

void oDamsel::beCrushed() {
    bleed(x, y, 3);
    // A body with no hp left adds nothing to the tally.
    if (hp > 0) countKilling();
    playSound(sndDamsel);
    destroy();
}

void oDamsel::reactToHazards() {
    if (countDown(burning) && oneIn(5)) spawn<oBurn>({x + rand(4, 12), y + rand(4, 12)});
    // In lava this repeats on every step, which keeps her sinking at 0.1 and renews the flames.
    // That slow speed also fails the spike test below.
    if (findAt<oLava>(x, y + 6)) {
        perishInTrap(0.1);
        burning = 1;
        depth = Depth::IN_DOORWAY;
    }
    if (auto* spikes = yVel > 2 ? findAt<oSpikes>(x, y + 6) : nullptr) {
        spikes->picture = sSpikesBlood;
        // Must come before perishInTrap(), which clears the hp tested here.
        if (hp > 0) bleed(x, y, 3);
        picture = inHerLook(sDamselDieL, sDieL);
        perishInTrap(0.2);
    }
    reactToSpears();
}

// Such a death is not laid at the player's door.
void oDamsel::perishInTrap(double sinkingSpeed) {
    if (hp > 0) {
        hp = 0;
        ++global.damselsKilledTotal;
    }
    status = DEAD;
    // Marks the death as counted, so that lieThrown() does not add it to the player's kills later.
    dead = true;
    myGrav = xVel = 0;
    yVel = sinkingSpeed;
}

void oDamsel::reactToSpears() {
    // Lying on the floor she can be struck, but not while tumbling through the air. The upward
    // throw below thus takes her out of reach of the rest of the same thrust.
    if (!findAround<oSpearsLeft>(x, y, 3) || (status == THROWN && !isCollisionBottom(1))) return;
    const oSpearsLeft& spears = *nearest<oSpearsLeft>(x, y);
    if (spears.frame < 19 || spears.frame >= 28) return;
    leaveHand();
    hp -= 2;
    status = THROWN;
    counter = stunMax;
    xVel = spears.x < x ? 4 : -4;
    yVel = -6;
    animationSpeed = 0.5;
    playSound(sndHit);
    // Blood starts on the side of the spears: with them at 100 and her at 110, xVel is 4 and it
    // appears at 106.
    spawn<oBlood>(x - xVel, y);
}

void oDamsel::act() {
    const oPlayer1* player = thePlayer();
    // Returning here freezes her state while she is carried: a stun does not wear off in the hand,
    // and she does not call.
    if (held) {
        if (player) facing = player->facing;
        return;
    }
    switch (status) {
        case SLAVE:
            if (player) facing = facingToward(x, player->x);
            picture = inHerLook(sDamselLeft, sStandLeft);
            break;
        case KISS:
            if (!reachedFrame(7)) break;
            spawn<oHeart>(x + 8 * sign(facing), y - 8);
            playSound(sndKiss);
            break;
        case IDLE:
            picture = inHerLook(sDamselLeft, sStandLeft);
            if (countDown(counter)) break;
            status = YELL;
            picture = inHerLook(sDamselYellL, sYellLeft);
            playSound(sndDamsel);
            break;
        case YELL:
            if (reachedFrame(4)) spawn<oYellHelp>(x, y - 16);
            break;
        case RUN: run(); break;
        case THROWN: lieThrown(); break;
        default: break;
    }
}

void oDamsel::run() {
    animationSpeed = 0.8;
    picture = inHerLook(sDamselRunL, sRunLeft);
    // Turns before the speed is set, so she already walks away from the wall on this step.
    if (facing == LEFT ? isCollisionLeft(2) : isCollisionRight(2)) facing = opposite(facing);
    xVel = 1.5 * sign(facing);
}

void oDamsel::lieThrown() {
    if (!startled) ++global.damselsGrabbed;
    startled = true;
    picture = thrownPicture();
    if (isCollisionBottom(1)) bounced = true;
    // Until there is floor within two pixels or a web around her, nothing below runs. The stun is
    // therefore counted from the landing, not from the throw.
    if (!isCollisionBottom(2) && !findIn<oWeb>(x - 4, y - 6, x + 4, y + 8)) return;

    if (hp <= 0) {
        status = DEAD;
        picture = inHerLook(sDamselDieL, sDieL);
        if (!dead) countKilling();
        dead = true;
    } else if (!countDown(counter)) {
        status = RUN;
    }
}

Picture oDamsel::thrownPicture() const {
    // The order matters: no sideways speed wins over a bounce, and a bounce over the first flight.
    if (xVel == 0) return inHerLook(sDamselStunL, sStunL);
    if (bounced) return yVel < 0 ? inHerLook(sDamselBounceL, sDieLBounce) : inHerLook(sDamselFallL, sDieLFall);
    return xVel < 0 ? inHerLook(sDamselDieLL, sDieLL) : inHerLook(sDamselDieLR, sDieLR);
}

// A blade wounds her; anything else only makes her jump.
void oDamsel::takeBlow(MeleeHit& blow) {
    if (hit != 0) return;
    if (blow.type == "Machete") {
        hp -= blow.damage;
        if (bloodLeft > 0) bleed(x, y, 1);
        // Used up only by wounds that leave hp below zero. With 4 in store, four such blows draw
        // blood and later ones do not.
        if (hp < 0) countDown(bloodLeft);
    } else if (status == THROWN || status == EXIT || status == DEAD) {
        return;
    } else {
        yVel = -2;
        if (forSale) scrShopkeeperAnger(*this, Offence::HarmToDamsel);
    }
    // Reached only by blows that took effect. step() counts it down, and until it is 0 further
    // blows are ignored.
    hit = 10;
    playSound(sndHit);
    playSound(sndDamsel);
}

void oYellHelp::create() {
    // Rising 0.1 a step for 40 steps, the call climbs about 4 pixels before it goes.
    animationSpeed = 0.5;
    alarm[FADES] = 40;
}

}  // namespace umberlok
