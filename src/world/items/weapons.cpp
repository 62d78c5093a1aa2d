/*
 * Gives hand-held weapons their listing, their left and right pictures and their purchase message.
 * The table row is looked up at creation for the listing, on each step for the pictures, and on
 * purchase for the message. Unlike equipment, a weapon stays in the world as an item after it is
 * bought.
 */
#include "world/items/weapons.h"

#include "core/common.h"
#include "core/kind_table.h"
#include "core/player/player.h"
#include "pictures/items.h"

namespace umberlok {
namespace {

// The two pictures follow the player's facing. The teleporter names the same one twice because it
// looks alike both ways.
struct Row {
    const KindInfo* kind;
    Picture left;
    Picture right;
    Listing listing;
};

// clang-format off
const Row WEAPONS[] = {
    {&kindOf<oShotgun>(), sShotgunLeft, sShotgunRight,
     {"Shotgun", 15000, phrase("A SHOTGUN"), phrase("A SHOTGUN FOR $"),
      phrase("YOU GOT A SHOTGUN!")}},
    {&kindOf<oPistol>(), sPistolLeft, sPistolRight,
     {"Pistol", 5000, phrase("A PISTOL"), phrase("A PISTOL FOR $"),
      phrase("YOU GOT A PISTOL!")}},
    {&kindOf<oWebCannon>(), sWebCannonL, sWebCannonR,
     {"Web Cannon", 2000, phrase("A WEB CANNON"), phrase("A WEB CANNON FOR $"),
      phrase("YOU GOT A WEB CANNON!")}},
    {&kindOf<oTeleporter>(), sTeleporter, sTeleporter,
     {"Teleporter", 10000, phrase("A TELEPORTER"), phrase("A TELEPORTER FOR $"),
      phrase("YOU GOT A TELEPORTER!")}},
    {&kindOf<oBow>(), sBowLeft, sBowRight,
     {"Bow", 1000, phrase("BOW AND ARROWS"), phrase("BOW AND ARROWS FOR $"),
      phrase("YOU GOT THE BOW AND ARROWS!")}},
    {&kindOf<oMachete>(), sMacheteLeft, sMacheteRight,
     {"Machete", 7000, phrase("A MACHETE"), phrase("A MACHETE FOR $"),
      phrase("YOU GOT A MACHETE!")}},
    {&kindOf<oMattock>(), sMattockLeft, sMattockRight,
     {"Mattock", 8000, phrase("A MATTOCK"), phrase("A MATTOCK FOR $"),
      phrase("YOU GOT A MATTOCK!"), phrase("IT SEEMS A BIT RUSTY.")}},
    {&kindOf<oSceptre>(), sSceptreLeft, sSceptreRight,
     {"Sceptre", 0, {}, NOT_FOR_SALE, {}}},
};
// clang-format on

int bowFrame(double strength) {
    // The first two bounds differ in kind: a strength of 10 already gives frame 3, but 6 still
    // gives frame 1 and only more than 6 gives frame 2. At 2 or less the frame is 0.
    if (strength >= 10) return 3;
    if (strength > 6) return 2;
    return strength > 2 ? 1 : 0;
}

}  // namespace

DEFINE_KIND(Weapon, oItem);
DEFINE_KIND(oShotgun, Weapon).picture(sShotgunRight);
DEFINE_KIND(oPistol, Weapon).picture(sPistolRight);
DEFINE_KIND(oWebCannon, Weapon).picture(sWebCannonR);
DEFINE_KIND(oTeleporter, Weapon).picture(sTeleporter);
DEFINE_KIND(oBow, Weapon).picture(sBowRight);
DEFINE_KIND(oMachete, Weapon).picture(sMacheteRight);
DEFINE_KIND(oMattock, Weapon).picture(sMattockRight);
DEFINE_KIND(oSceptre, Weapon).picture(sSceptreRight);

void Weapon::create() {
    oItem::create();
    describeAs(rowFor(*this, WEAPONS).listing);
}

// The item step comes first because it may clear held. A weapon that has just left the hand then
// keeps its last picture.
void Weapon::step() {
    oItem::step();
    const Row& row = rowFor(*this, WEAPONS);
    turnWithHand(row.left, row.right);
}

void Weapon::becomeOwned() {
    // A weapon without a price is taken silently. The sceptre, listed at 0, therefore needs no
    // text for its gain.
    if (cost <= 0) return;
    makeFree();
    announceGain(rowFor(*this, WEAPONS).listing);
}

void oBow::create() {
    Weapon::create();
    // The frame shows the draw strength, so the animation must not advance it by itself.
    animationSpeed = 0;
}

void oBow::step() {
    Weapon::step();
    // Out of the hand, or with no player, the bow goes back to frame 0.
    const oPlayer1* archer = held ? thePlayer() : nullptr;
    frame = archer ? bowFrame(archer->bowStrength) : 0;
}

}  // namespace umberlok
