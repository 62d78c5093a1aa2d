/*
 * Turns a picked-up piece of equipment into a lasting flag on global, or into extra bombs or
 * ropes. One table row per kind holds its effect, shop listing and popup picture. create() looks
 * the row up to label and price the item, and grant(), reached through becomeOwned(), looks it up
 * again to apply the effect, show the popup and message, and remove the item. Cape and jetpack
 * exclude each other, so putting one on throws the other back into the world as a free pickup.
 */
#include "world/items/equipment.h"

#include <utility>

#include "core/common.h"
#include "core/kind_table.h"
#include "core/player/gear.h"
#include "core/player/player.h"
#include "pictures/items.h"
#include "world/effects/popups.h"

namespace umberlok {
namespace {

// There is room for only one thing on the player's back: the other hops off.
template <class Pickup>
void takeOff(bool& worn) {
    // The flag is cleared by the exchange before the player is checked, so without a player the
    // old gear is lost and no pickup appears.
    const oPlayer1* player = thePlayer();
    if (!std::exchange(worn, false) || !player) return;
    auto& pickup = spawn<Pickup>(player->x, player->y);
    // A listing prices a cape at 12000 and a jetpack at 20000. At zero cost the dropped one shows
    // no price tag and oItem's theft rule ignores it.
    pickup.cost = 0;
    // Negative is upward, so the pickup hops before gravity pulls it down.
    pickup.yVel = -1;
}

// Taking a second cape only sets the flag again, because the jetpack flag is already false and
// nothing is dropped.
void wearCape() {
    global.hasCape = true;
    takeOff<oJetpack>(global.hasJetpack);
}

// Taken while a cape is worn, this leaves hasJetpack true and hasCape false, with a free
// oCapePickup at the player's position. The oCape instances are separate from that flag and have
// to be destroyed as well.
void wearJetpack() {
    global.hasJetpack = true;
    takeOff<oCapePickup>(global.hasCape);
    destroyAll<oCape>();
}

// The kind is the key that rowFor() matches against the instance. The icon and its height come
// last and have defaults, so that a row names them only when they differ: the rope pile gives 15,
// and bombs change the picture but keep 14.
struct Row {
    const KindInfo* kind;
    void (*takeEffect)();
    Listing listing;
    Picture icon = sItemsGet;
    int iconHeight = 14;
};

// clang-format off
const Row EQUIPMENT[] = {
    {&kindOf<oBombBag>(), [] { global.bombs += 3; },
     {"Bomb Bag", 2500, phrase("A BAG OF 3 BOMBS"), phrase("A BAG OF 3 BOMBS FOR $"),
      phrase("YOU GOT 3 MORE BOMBS!")}, sBombsGet},
    {&kindOf<oBombBox>(), [] { global.bombs += 12; },
     {"Bomb Box", 10000, phrase("A BOX OF 12 BOMBS"), phrase("A BOX OF 12 BOMBS FOR $"),
      phrase("YOU GOT 12 MORE BOMBS!")}, sBombsGet},
    {&kindOf<oRopePile>(), [] { global.rope += 3; },
     {"Rope Pile", 2500, phrase("EXTRA ROPE"), phrase("EXTRA ROPE FOR $"),
      phrase("YOU GOT 3 MORE ROPES!")}, sRopeGet, 15},
    {&kindOf<oPaste>(), [] { global.hasStickyBombs = true; },
     {"Paste", 3000, phrase("BOMB PASTE"), phrase("BOMB PASTE FOR $"),
      phrase("YOU GOT STICKY BOMBS!")}},
    {&kindOf<oParaPickup>(), [] { global.hasParachute = true; },
     {"Parachute", 2000, phrase("A PARACHUTE"), phrase("A PARACHUTE FOR $"),
      phrase("YOU GOT A PARACHUTE!"), phrase("IT WILL DEPLOY AUTOMATICALLY.")}},
    {&kindOf<oCompass>(), [] { global.hasCompass = true; },
     {"Compass", 3000, phrase("A COMPASS"), phrase("A COMPASS FOR $"),
      phrase("YOU GOT A COMPASS!")}},
    {&kindOf<oSpringShoes>(), [] { global.hasSpringShoes = true; },
     {"Spring Shoes", 5000, phrase("SPRINGY SHOES"), phrase("SPRINGY SHOES FOR $"),
      phrase("YOU GOT SPRING SHOES!"), phrase("YOU FEEL BOUNCY.")}},
    {&kindOf<oSpikeShoes>(), [] { global.hasSpikeShoes = true; },
     {"Spike Shoes", 4000, phrase("SPIKE SHOES"), phrase("SPIKE SHOES FOR $"),
      phrase("YOU GOT SPIKE SHOES!")}},
    {&kindOf<oLeapkins>(), [] { global.hasLeapkins = true; },
     {"Leapkins", 50000, {}, phrase("LEAPKINS FOR $50000!"),
      phrase("YOU GOT LEAPKINS!"), phrase("YOU FEEL LIGHT ON YOUR FEET.")}},
    {&kindOf<oSpectacles>(), [] { global.hasSpectacles = true; },
     {"Spectacles", 8000, phrase("SPECTACLES"), phrase("SPECTACLES FOR $"),
      phrase("YOU GOT SPECTACLES!"), phrase("YOUR EYESIGHT SEEMS IMPROVED...")}},
    {&kindOf<oGloves>(), [] { global.hasGloves = true; },
     {"Gloves", 8000, phrase("CLIMBING GLOVES"), phrase("CLIMBING GLOVES FOR $"),
      phrase("YOU GOT CLIMBING GLOVES!")}},
    {&kindOf<oMitt>(), [] { global.hasMitt = true; },
     {"Mitt", 4000, phrase("PITCHER'S MITT"), phrase("PITCHER'S MITT FOR $"),
      phrase("YOU GOT A PITCHER'S MITT!")}},
    {&kindOf<oJetpack>(), wearJetpack,
     {"Jetpack", 20000, phrase("JETPACK"), phrase("JETPACK FOR $"),
      phrase("YOU GOT A JETPACK!")}},
    {&kindOf<oCapePickup>(), wearCape,
     {"Cape", 12000, phrase("A CAPE"), phrase("A CAPE FOR $"),
      phrase("YOU GOT A CAPE!")}},
    {&kindOf<oAnkh>(), [] { global.hasAnkh = true; },
     {"Ankh", 50000, phrase("AN ANKH"), phrase("AN ANKH FOR $"),
      phrase("YOU GOT THE ANKH!"), phrase("YOU FEEL PROTECTED.")}},
    {&kindOf<oUdjatEye>(), [] { global.hasUdjatEye = true; },
     {"Udjat Eye", 0, {}, NOT_FOR_SALE,
      phrase("YOU GOT THE UDJAT EYE!"), phrase("YOU FEEL AWAKENED.")}},
    {&kindOf<oCrown>(), [] { global.hasCrown = true; },
     {"Crown", 999999, {}, NOT_FOR_SALE,
      phrase("YOU GOT THE HEDJET!"), phrase("IT GLOWS A BRILLIANT WHITE.")}},
    {&kindOf<oKapala>(), [] { global.hasKapala = true; },
     {"Kapala", 999999, {}, NOT_FOR_SALE,
      phrase("YOU GOT THE KAPALA!"), phrase("IT THIRSTS FOR BLOOD...")}},
};
// clang-format on

}  // namespace

// A new kind needs a class, a line here and a row in EQUIPMENT, since both create() and grant()
// depend on finding that row.
DEFINE_KIND(Equipment, oItem);
DEFINE_KIND(oBombBag, Equipment).picture(sBombBag);
DEFINE_KIND(oBombBox, Equipment).picture(sBombBox);
DEFINE_KIND(oRopePile, Equipment).picture(sRopePile);
DEFINE_KIND(oPaste, Equipment).picture(sPaste);
DEFINE_KIND(oParaPickup, Equipment).picture(sParaPickup);
DEFINE_KIND(oCompass, Equipment).picture(sCompass);
DEFINE_KIND(oSpringShoes, Equipment).picture(sSpringShoes);
DEFINE_KIND(oSpikeShoes, Equipment).picture(sSpikeShoes);
DEFINE_KIND(oLeapkins, Equipment).picture(sLeapkins);
DEFINE_KIND(oSpectacles, Equipment).picture(sSpectacles);
DEFINE_KIND(oGloves, Equipment).picture(sGloves);
DEFINE_KIND(oMitt, Equipment).picture(sMitt);
DEFINE_KIND(oJetpack, Equipment).picture(sJetpack);
DEFINE_KIND(oCapePickup, Equipment).picture(sCapePickup);
DEFINE_KIND(oAnkh, Equipment).picture(sAnkh);
DEFINE_KIND(oUdjatEye, Equipment).picture(sUdjatEye);
DEFINE_KIND(oCrown, Equipment).picture(sCrown);
DEFINE_KIND(oKapala, Equipment).picture(sKapala);

// The listing has to come after oItem::create(), which would otherwise reset the type to "NONE".
// Untranslated, a bomb bag ends up with the offer "A BAG OF 3 BOMBS FOR $2500."
void Equipment::create() {
    oItem::create();
    describeAs(rowFor(*this, EQUIPMENT).listing);
}

void Equipment::grant() {
    const Row& row = rowFor(*this, EQUIPMENT);
    row.takeEffect();
    // The popup rises from iconHeight pixels above the item, so its place is taken from x and y
    // before the item is destroyed.
    spawn<oItemsGet>(x, y - row.iconHeight).picture = row.icon;
    announceGain(row.listing);
    destroy();
}

// Being heavy makes oItem::heightInHand() carry the box 4 pixels above the player's centre instead
// of 2 below it.
void oBombBox::create() {
    Equipment::create();
    heavy = true;
}

void oJetpack::create() {
    Equipment::create();
    heavy = true;
}

void oJetpack::step() {
    Equipment::step();
    // A jetpack lying about disappears once the player exists but is hidden. With no player at all
    // it stays.
    if (const oPlayer1* player = thePlayer(); player && !player->visible) destroy();
}

}  // namespace umberlok
