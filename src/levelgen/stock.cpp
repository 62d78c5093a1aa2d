/*
 * Chooses and makes the goods of shops, dice prizes and free finds, and draws names for
 * shopkeepers. For a shop, chooseWare asks tryWare again and again until it gets something that is
 * not sold out, and scrShopItemsGen then makes it and sets the price. Every shop style can offer a
 * ware that may repeat, and this is what lets the search end. Prizes and free finds skip the
 * sold-out test, so they may double what a shop already has.
 */
#include "levelgen/stock.h"

#include "core/common.h"
#include "levelgen/site.h"
#include "world/items/equipment.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

// Something that shops sell.
struct Ware {
    const KindInfo* kind;
    int height;  // of its centre, below the top of its cell
    bool isUnique = true;

    // Counts the kind among all existing instances, not just this shop's shelf, so two shops do
    // not offer the same unique ware.
    bool isSoldOut() const { return isUnique && query::count(*kind) > 0; }
};

constexpr Ware BOMB_BAG{&kindOf<oBombBag>(), 10, false};
constexpr Ware BOMB_BOX{&kindOf<oBombBox>(), 8, false};
// The same box as BOMB_BOX, set 2 pixels lower for the weapon shop.
constexpr Ware LOW_BOMB_BOX{&kindOf<oBombBox>(), 10, false};
constexpr Ware ROPE_PILE{&kindOf<oRopePile>(), 11, false};
constexpr Ware PARACHUTE{&kindOf<oParaPickup>(), 10, false};
constexpr Ware PASTE{&kindOf<oPaste>(), 10};
constexpr Ware GLOVES{&kindOf<oGloves>(), 8};
constexpr Ware MITT{&kindOf<oMitt>(), 8};
constexpr Ware JETPACK{&kindOf<oJetpack>(), 8};
constexpr Ware SPRING_SHOES{&kindOf<oSpringShoes>(), 10};
constexpr Ware SPIKE_SHOES{&kindOf<oSpikeShoes>(), 10};
constexpr Ware SPECTACLES{&kindOf<oSpectacles>(), 10};
constexpr Ware CAPE{&kindOf<oCapePickup>(), 10};
constexpr Ware COMPASS{&kindOf<oCompass>(), 10};
constexpr Ware MATTOCK{&kindOf<oMattock>(), 10};
constexpr Ware WEB_CANNON{&kindOf<oWebCannon>(), 12};
constexpr Ware SHOTGUN{&kindOf<oShotgun>(), 12};
constexpr Ware PISTOL{&kindOf<oPistol>(), 12};
constexpr Ware MACHETE{&kindOf<oMachete>(), 12};
constexpr Ware BOW{&kindOf<oBow>(), 12};
constexpr Ware TELEPORTER{&kindOf<oTeleporter>(), 12};

struct Special {
    int odds;
    Ware ware;
};

// One of the staples, unless a special comes up first. A single staple takes no draw.
Ware pick(std::initializer_list<Ware> staples, std::initializer_list<Special> specials) {
    // The staple is drawn first, even if a special then replaces it. With the default shop's
    // specials at 20, 10 and 10, a staple remains about 77 times in 100, so each of the three has
    // roughly a 26 percent share.
    const Ware staple =
        staples.size() == 1 ? *staples.begin() : staples.begin()[rand(0, static_cast<int>(staples.size()) - 1)];
    for (const Special& special : specials) {
        if (oneIn(special.odds)) return special.ware;
    }
    return staple;
}

// As the tries run out, a shop falls back on what it can always sell.
Ware tryWare(ShopStyle style, int triesLeft) {
    switch (style) {
        case ShopStyle::Bomb: return pick({BOMB_BAG}, {{5, PASTE}, {4, BOMB_BOX}});
        case ShopStyle::Weapon:
            if (triesLeft <= 0) {
                rand(1, 4);  // the staple is drawn as ever, but whatever comes up, the shelf gets a bag of bombs
                return BOMB_BAG;
            }
            return pick({PISTOL, MACHETE, BOMB_BAG, BOW}, {{12, WEB_CANNON}, {10, SHOTGUN}, {6, LOW_BOMB_BOX}});
        case ShopStyle::Clothing:
            // The tries left serve as the odds: rope comes up 1 in 20 at first, 1 in 19 on the
            // second try, and surely when one try is left. The search therefore ends even if all
            // six staples are sold out.
            return pick({SPRING_SHOES, SPECTACLES, GLOVES, MITT, CAPE, SPIKE_SHOES}, {{triesLeft, ROPE_PILE}});
        case ShopStyle::Rare:
            // Ends like the clothing shop, with a bomb box in place of the rope.
            return pick({SPRING_SHOES, COMPASS, MATTOCK, SPECTACLES, JETPACK, GLOVES, MITT, WEB_CANNON, CAPE,
                         TELEPORTER, SPIKE_SHOES},
                        {{triesLeft, BOMB_BOX}});
        default: return pick({BOMB_BAG, ROPE_PILE, PARACHUTE}, {{20, MATTOCK}, {10, GLOVES}, {10, COMPASS}});
    }
}

Ware chooseWare(ShopStyle style) {
    // The counter has no stop of its own. Clothing and rare shops are done by the time it reaches
    // 1 and the weapon shop at 0; the others rely on their repeatable staples, which come up
    // sooner or later.
    for (int triesLeft = 20;; --triesLeft) {
        if (const Ware ware = tryWare(style, triesLeft); !ware.isSoldOut()) return ware;
    }
}

// A bomb box when every chance has failed, with no draw of its own.
Instance& makeDicePrize(double x, double y) {
    Instance* prize =
        spawnByChance(x, y,
                      {chanceOf<oJetpack>(40), chanceOf<oCapePickup>(25), chanceOf<oShotgun>(20), chanceOf<oGloves>(10),
                       chanceOf<oTeleporter>(10), chanceOf<oMattock>(8), chanceOf<oPaste>(8), chanceOf<oSpringShoes>(8),
                       chanceOf<oSpikeShoes>(8), chanceOf<oCompass>(8), chanceOf<oPistol>(8), chanceOf<oMachete>(8)});
    // All twelve chances fail about 28 times in 100, which makes the box the commonest prize.
    return prize ? *prize : spawn<oBombBox>(x, y);
}

// Takes only the kind from a Ware and leaves out its height and uniqueness. The caller's point is
// shifted by the nudge alone, so x and y should already be where the item's centre belongs.
Instance& makeAnyItem(double x, double y) {
    struct Find {
        Ware ware;
        Point nudge;  // to sit well inside a block
    };
    static constexpr Find FINDS[] = {
        {JETPACK, {0, -2}},
        {CAPE},
        {SHOTGUN},
        {MATTOCK},
        {TELEPORTER, {0, 3}},
        {GLOVES, {0, -1}},
        {SPECTACLES},
        {WEB_CANNON, {-2, 0}},
        {PISTOL},
        {MITT, {0, -1}},
        {PASTE},
        {SPRING_SHOES},
        {SPIKE_SHOES},
        {MACHETE},
        {BOMB_BOX, {0, -2}},
        {BOW},
        {COMPASS},
        {PARACHUTE},
        {ROPE_PILE},
    };
    // rand includes both ends, hence the last index as its upper bound; each of the 19 entries has
    // the same chance.
    const Find& find = FINDS[rand(0, std::ssize(FINDS) - 1)];
    return spawn(*find.ware.kind, x + find.nudge.x, y + find.nudge.y);
}

}  // namespace

oItem& scrGenerateItem(double x, double y, ItemTable table) {
    // Returns before the cost is cleared, so a prize keeps its own. The cast needs every kind in
    // the prize chain to be an oItem, as does the one below for FINDS.
    if (table == ItemTable::DicePrize) return static_cast<oItem&>(makeDicePrize(x, y));
    auto& item = static_cast<oItem&>(makeAnyItem(x, y));
    item.cost = 0;
    return item;
}

oItem& scrShopItemsGen(double cellX, double cellY, ShopStyle shopType) {
    const Ware ware = chooseWare(shopType);
    auto& item = static_cast<oItem&>(spawn(*ware.kind, cellX + 8, cellY + ware.height));
    item.forSale = true;
    // From level 3 on, each level adds a tenth of the base cost: an item of 1000 costs 1300 on
    // level 5. On levels 1 and 2 the cost is left as it is.
    if (global.currLevel > 2) item.setPrice(item.cost + item.cost / 10 * (global.currLevel - 2));
    return item;
}

// The draw runs from 1 to 32 and is rounded, then lowered by one to an index: 1.4 gives 0, and
// 31.6 gives 31, the last name. The range follows the size of the list, so names can be added
// freely.
std::string scrGetName() {
    static constexpr std::string_view NAMES[] = {
        phrase("ALDO"),   phrase("BRAM"),   phrase("CASPAR"), phrase("DOV"),    phrase("EMRYS"),  phrase("FARUK"),
        phrase("GUSTAV"), phrase("HOB"),    phrase("IGNAZ"),  phrase("JORY"),   phrase("KESTER"), phrase("LUDO"),
        phrase("MIRKO"),  phrase("NESTOR"), phrase("OSRIC"),  phrase("PELLAM"), phrase("QUILL"),  phrase("RUFUS"),
        phrase("SORLEY"), phrase("TOBIT"),  phrase("ULRIC"),  phrase("VASCO"),  phrase("WYSTAN"), phrase("XENO"),
        phrase("YORICK"), phrase("ZOLTAN"), phrase("BASIL"),  phrase("CORIN"),  phrase("DREGO"),  phrase("FINTAN"),
        phrase("GIDEON"), phrase("MUNGO"),
    };
    // Rounding makes the first and the last half as common as the rest.
    return tr(NAMES[toPixel(randomRange(1, std::size(NAMES))) - 1]);
}

}  // namespace umberlok
