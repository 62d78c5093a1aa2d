// How things come into the player's hand, and how they leave it.

#include <algorithm>
#include <iterator>

#include "core/common.h"
#include "core/player/bow.h"
#include "core/player/player.h"
#include "world/items/arrow.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

// What can be stowed or carried to the next level: it goes by its type, and is made anew from it.
struct Stowable {
    std::string_view type;
    const KindInfo* kind;
};

// A type that isn't listed here can't be made anew, and scrHoldItem then leaves the hand empty.
const Stowable STOWABLES[] = {
    {"Rock", &kindOf<oRock>()},
    {"Jar", &kindOf<oJar>()},
    {"Skull", &kindOf<oSkull>()},
    {"Fish Bone", &kindOf<oFishBone>()},
    {"Arrow", &kindOf<oArrow>()},
    {"Mattock Head", &kindOf<oMattockHead>()},
    {"Flare", &kindOf<oFlare>()},
    {"Sceptre", &kindOf<oSceptre>()},
    {"Key", &kindOf<oKey>()},
    {"Machete", &kindOf<oMachete>()},
    {"Mattock", &kindOf<oMattock>()},
    {"Pistol", &kindOf<oPistol>()},
    {"Web Cannon", &kindOf<oWebCannon>()},
    {"Teleporter", &kindOf<oTeleporter>()},
    {"Shotgun", &kindOf<oShotgun>()},
    {"Bow", &kindOf<oBow>()},
};

}  // namespace

void oPlayer1::take(Carryable& thing) {
    // Whatever was held before isn't released here, so callers must come with an empty hand.
    holdItem = &thing;
    thing.held = true;
    pickupItemType = thing.type;
    whoaTimer = whoaTimerMax;
}

void oPlayer1::scrHoldItem(std::string_view itemType) {
    emptyHand();
    const auto* row = std::ranges::find(STOWABLES, itemType, &Stowable::type);
    if (row == std::end(STOWABLES)) return;
    auto& item = *spawn(*row->kind, x, y).as<oItem>();
    // The player already owns what is made anew, so it has no price.
    item.cost = 0;
    item.isNew = false;
    take(item);
}

void oPlayer1::letGo() {
    if (!holdItem) return;
    // Letting go of the main item leaves the hand empty. Letting go of a bomb held over a pistol
    // makes the pistol anew, since the types differ.
    scrHoldItem(holdItem->type == pickupItemType ? std::string_view{} : pickupItemType);
}

void oPlayer1::emptyHand() {
    if (holding<oBow>()) {
        // This needs the bow still in the hand, so it comes before holdItem is cleared.
        slackenBow(*this);
        bombArrowCounter = BOMB_ARROW_FUSE;
    }
    if (holdItem) {
        holdItem->held = false;
        holdItem->visible = true;  // a weapon is hidden while it is swung
    }
    holdItem = nullptr;
    pickupItemType = {};
}

void oPlayer1::putAway() {
    // emptyHand forgets the thing, so the pointer is kept here in order to destroy it afterwards.
    Carryable* thing = holdItem.get();
    if (auto* item = holding<oItem>()) item->breakPieces = false;
    emptyHand();
    if (thing) thing->destroy();
}

void oPlayer1::scrDropItem(double xSpeed, double ySpeed) {
    if (!holdItem) return;
    // The speeds are set first, because after letGo holdItem is empty or another thing.
    holdItem->xVel = xSpeed;
    holdItem->yVel = ySpeed;
    scrFireBow(*this);
    letGo();
}

void oPlayer1::scrStealItem() {
    if (auto* item = holding<oItem>()) item->becomeOwned();
}

}  // namespace umberlok
