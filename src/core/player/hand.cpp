// How things come into the player's hand, and how they leave it.

#include "core/common.h"
#include "core/player/bow.h"
#include "core/player/player.h"
#include "creatures/damsel.h"
#include "world/items/arrow.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"
#include "world/items/equipment.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

// What can be stowed or carried to the next level: it goes by its type, and is made anew from it.
struct Stowable {
    std::string_view type;
    const KindInfo* kind;
    std::string_view gotIt = {};  // for those that shops sell
    std::string_view remark = {};
};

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
    {"Machete", &kindOf<oMachete>(), phrase("YOU GOT A MACHETE!")},
    {"Mattock", &kindOf<oMattock>(), phrase("YOU GOT A MATTOCK!"), phrase("IT SEEMS A BIT RUSTY.")},
    {"Pistol", &kindOf<oPistol>(), phrase("YOU GOT A PISTOL!")},
    {"Web Cannon", &kindOf<oWebCannon>(), phrase("YOU GOT A WEB CANNON!")},
    {"Teleporter", &kindOf<oTeleporter>(), phrase("YOU GOT A TELEPORTER!")},
    {"Shotgun", &kindOf<oShotgun>(), phrase("YOU GOT A SHOTGUN!")},
    {"Bow", &kindOf<oBow>(), phrase("YOU GOT THE BOW AND ARROWS!")},
};

const Stowable* findStowable(std::string_view type) {
    const auto* row = std::ranges::find(STOWABLES, type, &Stowable::type);
    return row == std::end(STOWABLES) ? nullptr : row;
}

void takeOffSale(Carryable& thing, std::string firstLine, std::string secondLine) {
    thing.cost = 0;
    thing.forSale = false;
    playSound(sndPickup);
    showMessage(std::move(firstLine), std::move(secondLine), 120);
}

}  // namespace

void oPlayer1::take(Carryable& thing) {
    holdItem = &thing;
    thing.held = true;
    pickupItemType = thing.type;
    whoaTimer = whoaTimerMax;
}

void oPlayer1::scrHoldItem(std::string_view itemType) {
    emptyHand();
    const Stowable* row = findStowable(itemType);
    if (!row) return;
    auto& item = *spawn(*row->kind, x, y).as<oItem>();
    item.cost = 0;
    item.isNew = false;
    take(item);
}

void oPlayer1::letGo() {
    if (!holdItem) return;
    scrHoldItem(holdItem->type == pickupItemType ? std::string_view{} : pickupItemType);
}

void oPlayer1::emptyHand() {
    if (holding<oBow>()) {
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
    Carryable* thing = holdItem.get();
    if (auto* item = holding<oItem>()) item->breakPieces = false;
    emptyHand();
    if (thing) thing->destroy();
}

void oPlayer1::scrDropItem(double xSpeed, double ySpeed) {
    if (!holdItem) return;
    holdItem->xVel = xSpeed;
    holdItem->yVel = ySpeed;
    scrFireBow(*this);
    letGo();
}

void oPlayer1::scrStealItem() {
    if (auto* equipment = holding<Equipment>()) {
        equipment->grant();
        return;
    }
    if (!holdItem || holdItem->cost <= 0) return;
    if (holding<oDamsel>()) {
        ++global.damselsBought;
        takeOffSale(*holdItem, tr("YOU MUST BE IN LOVE!"), "");
    } else if (const Stowable* row = findStowable(holdItem->type); row && !row->gotIt.empty()) {
        takeOffSale(*holdItem, tr(row->gotIt), tr(row->remark));
    }
}

}  // namespace umberlok
