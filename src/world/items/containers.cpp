#include "world/items/containers.h"

#include "core/common.h"
#include "pictures/items.h"
#include "world/effects/particles.h"
#include "world/items/bomb.h"
#include "world/items/equipment.h"
#include "world/items/weapons.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr int BOOBY_TRAP_ODDS = 12;
constexpr int BOOBY_TRAP_FUSE_FRAMES = 40;

struct Find {
    int odds;
    const KindInfo* kind;
};

// Each is tried only when all before it have failed. When all do, it is a bag of bombs.
constexpr Find CRATE_FINDS[] = {
    {500, &kindOf<oJetpack>()},   {200, &kindOf<oCapePickup>()}, {100, &kindOf<oShotgun>()},
    {100, &kindOf<oMattock>()},   {100, &kindOf<oTeleporter>()}, {90, &kindOf<oGloves>()},
    {90, &kindOf<oSpectacles>()}, {80, &kindOf<oWebCannon>()},   {80, &kindOf<oPistol>()},
    {80, &kindOf<oMitt>()},       {60, &kindOf<oPaste>()},       {60, &kindOf<oSpringShoes>()},
    {60, &kindOf<oSpikeShoes>()}, {60, &kindOf<oMachete>()},     {40, &kindOf<oBombBox>()},
    {40, &kindOf<oBow>()},        {20, &kindOf<oCompass>()},     {10, &kindOf<oParaPickup>()},
    {2, &kindOf<oRopePile>()},
};

const KindInfo& drawCrateContents() {
    if (isRoom(rTutorial)) return kindOf<oBombBag>();
    for (const Find& find : CRATE_FINDS) {
        if (oneIn(find.odds)) return *find.kind;
    }
    return kindOf<oBombBag>();
}

void makeBulky(oItem& container, std::string_view type, int top = 0) {
    container.type = type;
    container.heavy = true;
    container.setCollisionBounds(-6, top, 6, 8);
}

void popOut(Body& contents) {
    contents.xVel = randSpread(3);
    contents.yVel = -2;
}

void vanishInDust(oItem& crate) {
    spawn<oPoof>(crate.x, crate.y);
    crate.destroy();
}

}  // namespace

DEFINE_KIND(oChest, oItem).picture(sChest);
DEFINE_KIND(oLockedChest, oItem).picture(sLockedChest).meets(&oLockedChest::unlockWith);
DEFINE_KIND(oCrate, oItem).picture(sCrate);
DEFINE_KIND(oFlareCrate, Sparkler).picture(sFlareCrate);

void oChest::create() {
    oItem::create();
    makeBulky(*this, "Chest");
}

void oChest::open() {
    if (picture == sChestOpen) return;
    picture = sChestOpen;
    countInRealLevel(global.totalChests);

    if (oneIn(BOOBY_TRAP_ODDS) && global.currLevel > 0) {
        auto& bomb = spawn<oBomb>(x, y);
        popOut(bomb);
        bomb.lightShortFuse(BOOBY_TRAP_FUSE_FRAMES);
        playSound(sndTrap);
        return;
    }
    playSound(sndChestOpen);
    for (int gems = rand(3, 4); gems > 0; --gems) popOut(spawnSmallGem(x, y));
    if (oneIn(4)) popOut(spawnBigGem(x, y));
}

void oLockedChest::create() {
    oItem::create();
    makeBulky(*this, "Locked Chest", -2);
}

void oLockedChest::unlockWith(oKey& key) {
    if (!key.held) return;
    key.destroy();
    playSound(sndChestOpen);
    popOut(spawn<oUdjatEye>(x, y));
    for (const double drift : {-0.4, 0.4}) spawn<oPoof>(x, y).xVel = drift;
    destroy();
}

void oCrate::create() {
    oItem::create();
    makeBulky(*this, "Crate");
}

void oCrate::open() {
    countInRealLevel(global.totalCrates);
    spawn(drawCrateContents(), x, y).as<oItem>()->cost = 0;
    playSound(sndPickup);
    vanishInDust(*this);
}

void oFlareCrate::create() {
    Sparkler::create();
    makeBulky(*this, "Flare Crate");
    animationSpeed = 0.2;
    sparkHeight = 4;
}

void oFlareCrate::open() {
    for (int i = 0; i < 3; ++i) {
        auto& flare = spawn<oFlare>(x, y);
        flare.xVel = randSpread(3);
        flare.yVel = -rand(1, 3);
    }
    playSound(sndPickup);
    vanishInDust(*this);
}

void oFlareCrate::goOut() {
    vanishInDust(*this);
}

}  // namespace umberlok
