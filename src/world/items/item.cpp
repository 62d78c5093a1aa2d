/*
 * Gives items their shared behaviour: physics, carrying, prices and theft. Each step of an awake
 * item refreshes its depth, settles whether it has been stolen, and then either follows the hand,
 * works its way out of rock or flies. An item still moving fast afterwards strikes what it meets.
 * Derived kinds vary single parts of this through the virtual methods.
 */
#include "world/items/item.h"

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/impact.h"
#include "creatures/shop/shop_rules.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/items.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

constexpr double GRAVITY = 0.6;
constexpr double TOP_FALLING_SPEED = 8;
constexpr int SAFE_FRAMES = 10;

// With the spectacles, what is buried shows through the rock.
int restingDepth() {
    return global.hasSpectacles ? Depth::BEHIND_PLAYER : Depth::BURIED;
}

}  // namespace

DEFINE_KIND(oItem, Carryable);

void oItem::create() {
    type = "NONE";
    depth = restingDepth();
    takeBoundsFromMask();
}

void oItem::step() {
    if (!isAwake()) return;
    // The depth is reset on every step, so an item that was in front while held drops back once it
    // is let go.
    depth = restingDepth();
    applyTheftRule();
    if (held) {
        xVel = yVel = 0;
        followHand();
    } else if (solidAt(x, y)) {
        workOutOfSolid();
    } else {
        fly();
    }
    // Lava may have destroyed the item during fly(). A held item has zero speed and so never
    // strikes.
    if (!destroyed() && isFasterThan(HARMFUL_SPEED)) strike();
}

void oItem::onAlarm(int which) {
    if (which == SAFETY_ENDS) safe = false;
}

void oItem::draw() {
    drawPicture(picture, frame, x, y);
    drawPriceTag();
}

void oItem::drawPriceTag() {
    if (cost <= 0) return;
    drawPicture(sSmallCollect, cimg, x, y - 12);
    cimg = (cimg + 1) % sSmallCollect->frames;
}

// Calling this again restarts the countdown, since the alarm is simply set anew.
void oItem::makeSafe() {
    safe = true;
    alarm[SAFETY_ENDS] = SAFE_FRAMES;
}

// The push is added to the present speed, so several frames in a blast build up. An item level
// with the centre is driven down.
void oItem::takeBlast(Point centre) {
    yVel += y < centre.y ? -6 : 6;
    xVel += sign(facingToward(centre.x, x)) * rand(4, 6);
}

void oItem::describeAs(const Listing& listing) {
    type = listing.type;
    cost = listing.cost;
    shopDesc = listing.description;
    buyMessage = tr(listing.offer);
    // The ending is tested on the untranslated offer, but the price is added to the translated
    // one, so a translation must leave room for it at its end.
    if (listing.offer.ends_with('$')) buyMessage += std::to_string(cost) + ".";
}

// Without a description the name is built from the type: a crown priced at 500 is offered as "A
// CROWN FOR $500."
void oItem::setPrice(int price) {
    cost = price;
    const std::string name = shopDesc.empty() ? tr("A ") + toUpper(type) : tr(shopDesc);
    buyMessage = name + tr(" FOR $") + std::to_string(cost) + ".";
}

void oItem::announceGain(const Listing& listing) {
    playSound(sndPickup);
    showMessage(tr(listing.gained), tr(listing.remark), 120);
}

bool oItem::isAwake() const {
    return view().contains(x, y, CELL);
}

// The price marks an item as not yet paid for. Dropping it to zero makes the next step return at
// once, so a theft is counted and angers the shopkeeper a single time.
void oItem::applyTheftRule() {
    if (cost <= 0) return;
    if (!exists<oShopkeeper>() || shopsAreHostile()) {
        countInRealLevel(global.itemsStolen);
        makeFree();
    } else if (!isLevel()) {
        cost = 0;
    } else if (forSale && !isInShop(x, y)) {
        countInRealLevel(global.itemsStolen);
        scrShopkeeperAnger(*this, Offence::Theft);
        cost = 0;
    }
}

// Heavy items sit at -4 standing and -2 ducking, others at 2 and 4; negative is above the centre.
double oItem::heightInHand(bool ducking) const {
    const double standing = heavy ? -4 : 2;
    return ducking ? standing + 2 : standing;
}

void oItem::followHand() {
    stuck = false;
    depth = Depth::FRONT;
    const oPlayer1* player = thePlayer();
    if (player) {
        x = player->x + 4 * sign(player->facing);
        y = player->y + heightInHand(player->isCrouching());
    }
    // The player's holdItem decides who is held: an item that it no longer points to lets go here.
    if (!player || player->holdItem != this) held = false;
}

void oItem::turnWithHand(Picture left, Picture right) {
    if (const oPlayer1* player = held ? thePlayer() : nullptr) picture = player->facing == LEFT ? left : right;
}

void oItem::fly() {
    move();
    probeContacts();
    if (!colLeft && !colRight) stuck = false;
    // What is lodged in a wall feels that wall above and below itself too, and must not be moved by it.
    if (!stuck) {
        fall();
        if (colLeft || colRight) xVel *= -0.5;
        if (colBot) bounceOffFloor();
        meetWalls();
    }
    if (!stuck) meetCeiling();
    sinkInLava();
}

// A fall speed of 7.8 becomes 8.4 and is cut to 8. Upward speed has no such limit.
void oItem::fall() {
    if (!colBot) yVel += myGrav;
    yVel = std::min(yVel, TOP_FALLING_SPEED);
}

// With a bounceFactor of 0.5, landing at 4 rebounds at -2, while landing at 1.5 gives -0.75, which
// is too weak, and the item comes to rest.
void oItem::bounceOffFloor() {
    yVel = yVel > 1 ? -yVel * bounceFactor : 0;
    slide();
    if (std::abs(yVel) >= 1) return;
    // What has sunk a pixel into the floor rises out of it.
    --y;
    // If the floor is no longer directly below after the lift, the item had not sunk in, and the
    // lift is undone.
    if (!isCollisionBottom(1)) ++y;
    yVel = 0;
}

void oItem::meetWalls() {
    if (colLeft != colRight) x += colLeft ? 1 : -1;
}

void oItem::meetCeiling() {
    if (!isCollisionTop(1)) return;
    if (yVel < 0) {
        yVel *= -0.8;
    } else {
        ++y;
    }
}

void oItem::sinkInLava() {
    // A kind's own gravity lasts for one frame only: from here on all items fall alike.
    myGrav = GRAVITY;
    if (findAround<oLava>(x, y, 3)) {
        // Without gravity the next fall() adds nothing, so the item sinks by 0.05 a frame, a pixel
        // in twenty frames.
        myGrav = xVel = yVel = 0;
        y += 0.05;
    }
    if (findAt<oLava>(x, y - 5)) sinkOutOfSight();
}

void oItem::sinkOutOfSight() {
    destroy();
}

// It moves at most one pixel a step, down from a ceiling first, otherwise away from a single wall.
// Hemmed in on both sides or on neither, it stops.
void oItem::workOutOfSolid() {
    probeContacts();
    if (colTop && !colBot) {
        ++y;
    } else if (colLeft != colRight) {
        x += colLeft ? 1 : -1;
    } else {
        xVel = yVel = 0;
    }
}

void oItem::strike() {
    strikeCreature(*this, Missile::Item);
    strikeDamsel(*this, Missile::Item);
}

}  // namespace umberlok
