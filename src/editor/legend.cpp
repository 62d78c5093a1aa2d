/*
 * Ties the symbols in a level's cells to what they stand for: a picture for the editor's cursor, a
 * kind to spawn, and the shift, water and finishing touch it needs. The editor chooses from
 * unlockedEntriesOf(), which offers the front part of a palette according to the two tunnel debts.
 * Building a level goes through scrCreateTileObj(), which looks in the whole palettes by way of
 * legendEntry(). Both work from the same tables, so a changed symbol alters what saved levels
 * mean, and a moved row alters when it is unlocked.
 */
#include "editor/legend.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/common.h"
#include "core/physics/solid.h"
#include "creatures/cave/bat.h"
#include "creatures/cave/caveman.h"
#include "creatures/cave/giant_spider.h"
#include "creatures/cave/skeleton.h"
#include "creatures/cave/snake.h"
#include "creatures/cave/spider.h"
#include "creatures/damsel.h"
#include "creatures/ice/alien.h"
#include "creatures/ice/alien_boss.h"
#include "creatures/ice/ufo.h"
#include "creatures/ice/yeti.h"
#include "creatures/ice/yeti_king.h"
#include "creatures/lush/fish.h"
#include "creatures/lush/frog.h"
#include "creatures/lush/man_trap.h"
#include "creatures/lush/mega_mouth.h"
#include "creatures/lush/monkey.h"
#include "creatures/lush/vampire.h"
#include "creatures/lush/zombie.h"
#include "creatures/shop/shopkeeper.h"
#include "creatures/temple/hawkman.h"
#include "creatures/temple/tomb_lord.h"
#include "pictures/creatures.h"
#include "pictures/editor.h"
#include "pictures/effects.h"
#include "pictures/player.h"
#include "pictures/terrain.h"
#include "pictures/traps.h"
#include "world/doors.h"
#include "world/effects/web.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"
#include "world/items/containers.h"
#include "world/items/equipment.h"
#include "world/items/idol.h"
#include "world/items/weapons.h"
#include "world/message_sign.h"
#include "world/terrain/blocks.h"
#include "world/terrain/bones.h"
#include "world/terrain/climbing.h"
#include "world/terrain/ice.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"
#include "world/terrain/trees.h"
#include "world/traps/arrow_trap.h"
#include "world/traps/crushers.h"
#include "world/traps/footing.h"
#include "world/traps/spear_trap.h"
#include "world/traps/spikes.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

using enum LegendEntry::Setting;

// A row gives symbol, picture, kind, shift from the cell's corner, setting and water. A symbol
// must stand in one row of the four tables, or legendEntry() finds just the first. The order
// matters too, since unlocking takes rows from the front: the first 11 end with the bones, the
// first 19 with the tree branch, and the first 22 with the ice.
const LegendEntry BLOCK_ENTRIES[] = {
    {Symbol::ENTRANCE, sEntrance, &kindOf<oEntrance>()},
    {Symbol::EXIT, sExit, &kindOf<oExit>()},
    {Symbol::SIGN, sMsgSign, &kindOf<oMsgSign>()},
    {'1', sBrick, &kindOf<oBrick>(), {}, AS_PICTURED},
    {'L', sLadder, &kindOf<oLadderOrange>()},
    {'P', sLadderTop, &kindOf<oLadderTop>()},
    {'B', sBlock, &kindOf<oPushBlock>()},
    {'&', sWeb, &kindOf<oWeb>()},
    {'r', sRockTile, &kindOf<oRock>(), {8, 12}},
    {'j', sJarTile, &kindOf<oJar>(), {8, 10}},
    {'k', sFakeBonesLeft, &kindOf<oBones>(), {}, WITH_SKULL},
    {'2', sLush, &kindOf<oLush>(), {}, AS_PICTURED},
    {'w', sWater, &kindOf<oWaterSwim>()},
    {'v', sVine, &kindOf<oVine>()},
    {'t', sVineTop, &kindOf<oVineTop>()},
    {'|', sTreeTrunk, &kindOf<oTree>()},
    {'x', sTreeTop, &kindOf<oTree>(), {}, AS_PICTURED},
    {')', sLeaves, &kindOf<oLeaves>()},
    {'q', sTreeBranchLeft, &kindOf<oTreeBranch>()},
    {'3', sDark, &kindOf<oDark>(), {}, AS_PICTURED},
    {'d', sDarkFall, &kindOf<oDarkFall>()},
    {'i', sIce, &kindOf<oIce>(), {}, WITHOUT_CAVEMAN},
    {'4', sTemple, &kindOf<oTemple>(), {}, AS_PICTURED},
    {'l', sLava, &kindOf<oLava>()},
};

// Cut after the shopkeeper at 7, the mega mouth at 15 and the yeti king at 20. The last pair of
// numbers is water in cells: the piranha brings 1, the mega mouth 4 by 2, which makes 8.
const LegendEntry ENEMY_ENTRIES[] = {
    {'b', sBatLeft, &kindOf<oBat>()},
    {'n', sSnakeLeft, &kindOf<oSnake>()},
    {'s', sSpider, &kindOf<oSpiderHang>()},
    {'S', sGiantSpiderHang, &kindOf<oGiantSpiderHang>()},
    {'K', sSkeletonLeft, &kindOf<oSkeleton>()},
    {'h', sCavemanLeft, &kindOf<oCaveman>()},
    {'!', sShopLeftIco, &kindOf<oShopkeeper>(), {}, PATROLLING},
    {'f', sFrogLeft, &kindOf<oFrog>()},
    {'F', sFireFrogLeft, &kindOf<oFireFrog>()},
    {'z', sZombieLeft, &kindOf<oZombie>()},
    {'A', sVampireLeft, &kindOf<oVampire>()},
    {'M', sManTrapLeft, &kindOf<oManTrap>()},
    {'m', sMonkeyLeft, &kindOf<oMonkey>()},
    {'p', sPiranhaTile, &kindOf<oPiranha>(), {4, 4}, AS_MADE, {1, 1}},
    {'{', sMegaMouthTile, &kindOf<oJaws>(), {}, AS_MADE, {4, 2}},
    {'a', sAlien, &kindOf<oAlien>()},
    {'U', sUFO, &kindOf<oUFO>()},
    {'E', sAlienBoss, &kindOf<oAlienBoss>()},
    {'y', sYetiLeft, &kindOf<oYeti>()},
    {'Y', sYetiKingLeft, &kindOf<oYetiKing>()},
    {'H', sHawkLeft, &kindOf<oHawkman>()},
    {'T', sTombLordLeft, &kindOf<oTombLord>()},
};

const LegendEntry TRAP_ENTRIES[] = {
    {'^', sSpikes, &kindOf<oSpikes>()},
    {'<', sArrowTrapLeft, &kindOf<oArrowTrapLeft>()},
    {'>', sArrowTrapRight, &kindOf<oArrowTrapRight>()},
    {']', sSpearTrap1, &kindOf<oSpearTrapTop>()},
    {'[', sSpearTrap2, &kindOf<oSpearTrapBottom>()},
    {'_', sSpringTrap, &kindOf<oSpringTrap>()},
    {'+', sSmashTrap, &kindOf<oSmashTrap>()},
};

// The shift is added to the cell's corner, so a gold bar in the cell at (32, 48) is spawned at
// (40, 60). The 31 rows are offered at once, whatever the tunnels owe.
const LegendEntry ITEM_ENTRIES[] = {
    {'$', sGoldBarTile, &kindOf<oGoldBar>(), {8, 12}},
    {'*', sGoldBarsTile, &kindOf<oGoldBars>(), {8, 8}},
    {'#', sGoldIdolTile, &kindOf<oGoldIdol>(), {8, 12}},
    {'O', sCrystalSkullTile, &kindOf<oCrystalSkull>(), {8, 12}},
    {'5', sEmeraldBigTile, &kindOf<oEmeraldBig>(), {8, 12}},
    {'6', sSapphireBigTile, &kindOf<oSapphireBig>(), {8, 12}},
    {'7', sRubyBigTile, &kindOf<oRubyBig>(), {8, 12}},
    {'8', sDiamondTile, &kindOf<oDiamond>(), {8, 12}},
    {'c', sChestTile, &kindOf<oChest>(), {8, 8}},
    {'C', sCrateTile, &kindOf<oCrate>(), {8, 8}},
    {'D', sDamselLeftIco, &kindOf<oDamsel>(), {8, 8}},  // she keeps her price while there is a shopkeeper
    {'.', sBombBagTile, &kindOf<oBombBag>(), {8, 10}, FREE},
    {':', sBombBoxTile, &kindOf<oBombBox>(), {8, 8}, FREE},
    {'u', sBombPasteTile, &kindOf<oPaste>(), {8, 10}, FREE},
    {'R', sRopePileTile, &kindOf<oRopePile>(), {8, 11}, FREE},
    {'`', sParachuteTile, &kindOf<oParaPickup>(), {8, 10}, FREE},
    {'o', sCompassTile, &kindOf<oCompass>(), {8, 10}, FREE},
    {'/', sMacheteTile, &kindOf<oMachete>(), {8, 12}, FREE},
    {'~', sSpringShoesTile, &kindOf<oSpringShoes>(), {8, 10}, FREE},
    {'V', sSpikeShoesTile, &kindOf<oSpikeShoes>(), {8, 10}, FREE},
    {'}', sBowTile, &kindOf<oBow>(), {8, 12}, FREE},
    {'-', sPistolTile, &kindOf<oPistol>(), {8, 12}, FREE},
    {'=', sShotgunTile, &kindOf<oShotgun>(), {8, 12}, FREE},
    {'W', sWebCannonTile, &kindOf<oWebCannon>(), {8, 12}, FREE},
    {'%', sSpectaclesTile, &kindOf<oSpectacles>(), {8, 10}, FREE},
    {'G', sGlovesTile, &kindOf<oGloves>(), {8, 8}, FREE},
    {'g', sMittTile, &kindOf<oMitt>(), {8, 8}, FREE},
    {'?', sTeleporterTile, &kindOf<oTeleporter>(), {8, 12}, FREE},
    {'(', sMattockTile, &kindOf<oMattock>(), {8, 10}, FREE},
    {'\\', sCapeTile, &kindOf<oCapePickup>(), {8, 10}, FREE},
    {'J', sJetpackTile, &kindOf<oJetpack>(), {8, 8}, FREE},
};

// How many entries each palette offers. While the third shortcut is being dug, tunnel1 holds its debt.
std::array<std::size_t, PALETTE_COUNT> unlockedCounts() {
    // The counts go by palette: blocks, enemies, traps, items. They grow from 11 blocks with both
    // debts standing to 19, 22 and then 24 with both at zero. None may exceed its table's length,
    // since first() needs that many rows; a row added to a table is offered once the counts here
    // make room for it.
    if (global.tunnel1 == 0 && global.tunnel2 > 0) return {19, 15, 5, 31};
    if (global.tunnel1 > 0 && global.tunnel2 == 0) return {22, 20, 6, 31};
    if (global.tunnel1 == 0 && global.tunnel2 == 0) return {24, 22, 7, 31};
    return {11, 7, 3, 31};
}

void layWater(Point corner, Size cells) {
    // A size of 0 by 0 lays nothing, so the caller need not ask whether an entry has water.
    for (int row = 0; row < cells.height; ++row) {
        for (int column = 0; column < cells.width; ++column) {
            spawn<oWaterSwim>(corner.x + column * CELL, corner.y + row * CELL);
        }
    }
}

void removeFrozenCaveman(const Instance& ice) {
    // Looked for at the middle of the ice, 8 in from its corner. There may be none, and then
    // nothing is done.
    auto* caveman = findAt<oFrozenCaveman>(ice.x + 8, ice.y + 8);
    if (!caveman) return;
    const bool wasClean = std::exchange(global.cleanSolids, true);  // or he would thaw
    caveman->destroy();
    // Put back as it was found and not to false, since it may have been true before.
    global.cleanSolids = wasClean;
}

void applySetting(const LegendEntry& entry, Instance& made) {
    // Needs the instance already spawned, as the settings change it, add to it or take away what
    // came with it. FREE belongs on kinds of Carryable and PATROLLING on the shopkeeper alone,
    // because the casts are used unchecked.
    switch (entry.setting) {
        case AS_MADE: break;
        // Tells apart rows that share a kind: 'x' and '|' both spawn an oTree, and 'x' then gets
        // the picture of the top.
        case AS_PICTURED: made.picture = entry.picture; break;
        case FREE: made.as<Carryable>()->makeFree(); break;
        case PATROLLING: made.as<oShopkeeper>()->status = oShopkeeper::PATROL; break;
        case WITH_SKULL: spawn<oSkull>(made.x + 12, made.y + 12); break;
        case WITHOUT_CAVEMAN: removeFrozenCaveman(made); break;
    }
}

}  // namespace

std::span<const LegendEntry> entriesOf(Palette palette) {
    // Must stand in the order of Palette, whose value is the index. The spans point into the
    // tables above, so they stay good after the return.
    const std::array<std::span<const LegendEntry>, PALETTE_COUNT> palettes{BLOCK_ENTRIES, ENEMY_ENTRIES, TRAP_ENTRIES,
                                                                           ITEM_ENTRIES};
    return palettes.at(palette);
}

std::span<const LegendEntry> unlockedEntriesOf(Palette palette) {
    // A part from the front, so an index into it is the same in the whole palette. With both debts
    // standing, ENEMIES gives its first 7.
    return entriesOf(palette).first(unlockedCounts().at(palette));
}

const LegendEntry* legendEntry(char32_t symbol) {
    // Goes through the whole palettes and not the unlocked parts, so a level can hold things that
    // the editor does not offer yet.
    for (const Palette palette : {BLOCKS, ENEMIES, TRAPS, ITEMS}) {
        const auto entries = entriesOf(palette);
        if (const auto entry = std::ranges::find(entries, symbol, &LegendEntry::symbol); entry != entries.end()) {
            // Points into a table that lasts as long as the program, so the caller may keep it and
            // must not free it.
            return &*entry;
        }
    }
    return nullptr;
}

void scrCreateTileObj(const CustomLevel::Cell& cell, Point corner) {
    const LegendEntry* entry = legendEntry(cell.symbol);
    // A symbol that is in no table leaves its cell bare, and is no error.
    if (!entry) return;
    // Water goes down first, to be there when the creature is spawned, and starts at the cell's
    // own corner without the shift.
    layWater(corner, entry->water);
    Instance& made = spawn(*entry->kind, corner.x + entry->offset.x, corner.y + entry->offset.y);
    applySetting(*entry, made);
    // The cast gives null for other kinds, so a text on anything but an entrance or a sign goes
    // unused.
    if (auto* door = made.as<oEntrance>()) door->leadsTo = cell.text;
    if (auto* sign = made.as<oMsgSign>()) sign->message = cell.text;
}

}  // namespace umberlok
