/*
 * Changes the game's state directly instead of through its input. inventPast makes up the records
 * and traits that a run starts with, inventLevel saves a random custom level, meddle plays tricks
 * on a living player, and carryToDoor sets the player at a door. Many tricks choose a target with
 * anyOf and a landing place with freeCellNear, and do nothing when the room has none to offer. The
 * dice are those of the Chance passed in, so the choices follow its seed and the state of the
 * room.
 */
#include "soak/meddling.h"

#include <stdexcept>

#include "core/common.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "creatures/altar.h"
#include "creatures/bosses/olmec.h"
#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "creatures/shop/shop_rules.h"
#include "creatures/temple/magma.h"
#include "editor/legend.h"
#include "frontend/records.h"
#include "frontend/settings.h"
#include "world/doors.h"
#include "world/items/ball_and_chain.h"
#include "world/items/bomb.h"
#include "world/items/idol.h"
#include "world/terrain/liquids.h"

namespace umberlok::soak {
namespace {

void winEveryTrophy() {
    // The figures go into the globals first, as the update is told nothing but how the run ended.
    global.keepScore = true;
    global.money = 250000;
    global.kills = 150;
    global.damsels = 10;
    global.time = 300000;
    scrUpdateHighscores(RunEnd::Win);
}

void digShortcuts(Chance& chance) {
    // Half the draws give 0, a quarter give 500, and a quarter leave the sum as it is.
    for (int* owed : {&global.tunnel1, &global.tunnel2}) *owed = chance.pick(std::array{0, 0, 500, *owed});
}

// Every kind in the room is as likely as any other, so the one altar counts as much as all the rock.
template <class T>
T* anyOf(Chance& chance) {
    std::map<std::string_view, std::vector<T*>> byKind;
    for (T& instance : all<T>()) {
        // Instances without a picture are passed over, so even a room full of things may yield
        // null.
        if (instance.picture) byKind[instance.kind().name].push_back(&instance);
    }
    if (byKind.empty()) return nullptr;
    return chance.pick(std::next(byKind.begin(), chance.between(0, std::ssize(byKind) - 1))->second);
}

std::optional<Point> freeCellNear(const Instance* thing, Chance& chance) {
    // Tries at most four cells: the one at the thing, then a random one from a square that grows
    // by a cell on each side, up to 7 by 7. An empty answer therefore does not prove that no cell
    // is free. A null thing skips the loop, so callers can pass on whatever anyOf gives.
    for (int reach = 0; thing && reach < 4; ++reach) {
        const Point corner{snapped(thing->x - 1, CELL) + CELL * chance.between(-reach, reach),
                           snapped(thing->y - 1, CELL) + CELL * chance.between(-reach, reach)};
        const bool inRoom = corner.x > 0 && corner.y > 0 && corner.x < room().width - CELL && corner.y < room().height;
        if (inRoom && !findIn<oSolid>(corner.x, corner.y, corner.x + CELL - 1, corner.y + CELL - 1)) return corner;
    }
    return {};
}

void carryTo(oPlayer1& player, Point corner) {
    player.warpTo(corner.x + 8, corner.y + 8);
    // Otherwise the frames fallen before the move would count towards a landing at the new place.
    // A grip on a ladder or ledge cannot come along either, so it turns into a fall.
    player.fallTimer = 0;
    if (player.state == oPlayer1::CLIMBING || player.state == oPlayer1::HANGING) player.state = oPlayer1::FALLING;
}

template <class T>
void visit(oPlayer1& player, Chance& chance) {
    if (const auto cell = freeCellNear(anyOf<T>(chance), chance)) carryTo(player, *cell);
}

void restock(oPlayer1& /*player*/, Chance& chance) {
    // Raises life to 20 but leaves a higher one as it is.
    global.plife = std::max(global.plife, 20);
    global.bombs = global.rope = 9;
    global.money += chance.between(0, 20) * 1000;
}

void handOver(oPlayer1& player, Carryable& thing) {
    // The hand is emptied first, so that the new thing does not meet an old one there.
    player.emptyHand();
    player.take(thing);
    player.scrStealItem();
}

// Kinds that play a part of their own have names like oRock.
bool isBase(const KindInfo& kind) {
    // oItem is named like a kind with a part of its own, yet is the base that giveItem draws from,
    // so it is singled out.
    return !kind.name.starts_with('o') || &kind == &kindOf<oItem>();
}

void giveItem(oPlayer1& player, Chance& chance) {
    std::vector<const KindInfo*> kinds;
    for (const KindInfo* kind : allKinds()) {
        if (kind->make && kind->isA(kindOf<oItem>()) && !isBase(*kind) && kind != &kindOf<oBall>())
            kinds.push_back(kind);
    }
    auto& item = *spawn(*chance.pick(kinds), player.x, player.y).as<oItem>();
    item.makeFree();
    // One item in five is left loose where the player stands.
    if (!chance.oneIn(5)) handOver(player, item);
}

void bringCompany(oPlayer1& player, Chance& chance) {
    const auto entries = entriesOf(chance.oneIn(4) ? TRAPS : ENEMIES);
    if (const auto cell = freeCellNear(&player, chance)) scrCreateTileObj({chance.pick(entries).symbol}, *cell);
}

void plantBomb(oPlayer1& /*player*/, Chance& chance) {
    if (const auto cell = freeCellNear(anyOf<Instance>(chance), chance)) spawn<oBomb>(cell->x + 8, cell->y + 8).light();
}

void makeOffering(oPlayer1& player, Chance& chance) {
    const auto* altar = first<oSacAltarLeft>();
    if (!altar) return;
    carryTo(player, {altar->x + CELL, altar->y - CELL});
    // The damsel starts out as thrown, just above the altar's left piece, with the player one cell
    // further right.
    auto& damsel = spawnFree<oDamsel>(altar->x + 8, altar->y - 8);
    damsel.status = oDamsel::THROWN;
    if (chance.oneIn(2)) global.favor += 8;
}

void deliver(oPlayer1& player, Chance& chance) {
    const auto* exit = anyOf<oExit>(chance);
    Carryable* prize = chance.oneIn(2) ? static_cast<Carryable*>(first<oDamsel>()) : first<oGoldIdol>();
    if (!exit || !prize) return;
    // The player is moved first, so that the prize is handed over at the exit.
    carryTo(player, {exit->x, exit->y});
    handOver(player, *prize);
}

void knockAtGoldDoor(oPlayer1& player, Chance& /*chance*/) {
    const auto* door = first<oGoldDoor>();
    if (!door) return;
    global.hasCrown = true;
    carryTo(player, {door->x, door->y});
    player.scrHoldItem("Sceptre");
}

void fallFar(oPlayer1& player, Chance& chance) {
    // Works only during a fall, as y grows downwards. The parachute is given or taken away at even
    // odds.
    if (player.yVel <= 0) return;
    global.hasParachute = chance.oneIn(2);
    player.fallTimer += 15;
}

void stirLava(oPlayer1& player, Chance& chance) {
    if (!exists<oLava>()) return;
    // The lava need only be somewhere in the room; the magma appears near the player.
    if (const auto cell = freeCellNear(&player, chance)) spawn<oMagma>(cell->x + 8, cell->y + 8);
}

void sinkBoss(oPlayer1& /*player*/, Chance& chance) {
    auto* boss = first<oOlmec>();
    const auto* lava = anyOf<oLava>(chance);
    if (boss && lava) boss->placeAt(lava->x, lava->y);
}

void robShops(oPlayer1& /*player*/, Chance& /*chance*/) {
    angerEveryShopkeeper(Offence::Theft);
}

void dawdle(oPlayer1& /*player*/, Chance& /*chance*/) {
    global.xtime += 125000;
}

// A call of meddle plays the trick one time in odds. Each trick has its own throw, so one call may
// play several, in the order of the table, or none.
struct Trick {
    void (*play)(oPlayer1&, Chance&);
    int odds;
};

constexpr Trick TRICKS[] = {
    {visit<Instance>, 60}, {visit<oEnemy>, 200}, {visit<oItem>, 200},    {visit<oOlmec>, 100},
    {restock, 100},        {giveItem, 120},      {bringCompany, 300},    {plantBomb, 300},
    {makeOffering, 200},   {deliver, 800},       {knockAtGoldDoor, 400}, {fallFar, 200},
    {stirLava, 400},       {sinkBoss, 800},      {robShops, 2000},       {dawdle, 3000},
};

}  // namespace

void inventPast(Chance& chance) {
    if (!chance.oneIn(4)) digShortcuts(chance);
    if (!chance.oneIn(4)) winEveryTrophy();
    for (int turns = chance.between(0, 4); turns > 0; --turns) menuLanguage();
    const int look = chance.between(0, 2);
    global.isDamsel = look == 1;
    global.isTunnelMan = look == 2;
    // The traits below are set after the clearing, so they stand whatever it resets.
    scrClearGlobals();
    global.thiefLevel = chance.oneIn(6) ? 3 : 0;
    global.murderer = chance.oneIn(12);
    global.kaliPunish = chance.oneIn(8) ? chance.between(1, 3) : 0;
}

void inventLevel(Chance& chance) {
    // The level names itself as the next one and is saved under that name, so it leads back to
    // itself.
    CustomLevel level{.lifeStart = "50", .nextLevel = INVENTED_LEVEL};
    for (int things = chance.between(1, 16); things > 0; --things) {
        // The draw runs one past the last palette and wraps round, so palette 0 is twice as likely
        // as any other.
        const auto palette = static_cast<Palette>(chance.between(0, PALETTE_COUNT) % PALETTE_COUNT);
        const char32_t symbol = chance.pick(entriesOf(palette)).symbol;
        // A cell may be drawn more than once, and later symbols replace earlier ones, so the
        // counts are upper limits.
        for (int cells = chance.between(1, palette == BLOCKS ? 300 : 30); cells > 0; --cells) {
            level.levelArray[chance.between(0, CustomLevel::CELL_COUNT - 1)].symbol = symbol;
        }
    }
    if (!saveLevel(level.nextLevel, level)) throw std::runtime_error("cannot save a level");
}

void meddle(oPlayer1& player, Chance& chance) {
    if (!player.active || player.dead) return;
    // Outside a level the table of tricks is not used. There is only a visit now and then and, on
    // the title screen, a jump up the climb to the height of one cell.
    if (!isLevel()) {
        if (chance.oneIn(100)) visit<Instance>(player, chance);
        if (isRoom(rTitle) && player.state == oPlayer1::CLIMBING && chance.oneIn(50)) player.y = CELL;
        return;
    }
    for (const Trick& trick : TRICKS) {
        if (chance.oneIn(trick.odds)) trick.play(player, chance);
    }
}

void carryToDoor(oPlayer1& player, Chance& chance) {
    const Instance* door = anyOf<oExit>(chance);
    if (!door) door = anyOf<oXStart>(chance);
    if (!door) return;
    // carryTo does not look for a free cell, so the solid over an oXMarket has to go first, or the
    // player would be set down inside it.
    if (auto* cover = findAt<oSolid>(door->x, door->y); cover && door->is<oXMarket>()) cover->destroy();
    carryTo(player, {door->x, door->y});
}

}  // namespace umberlok::soak
