/*
 * Checks what is put into a level once its rooms stand: doors, keys, traps, statues, loot and shop
 * goods. Some tests sweep seeds with forLevels, while others draw a small scene and call one
 * placement function on it, often many times over. Where the use of chance itself matters, a Draws
 * made just before the call foretells the outcome, and keptPace then confirms that the game took
 * just as many draws. That order is needed, as the call moves the draws on.
 */
#include <set>

#include <gmock/gmock.h>

#include "creatures/shop/shopkeeper.h"
#include "creatures/temple/tomb_lord.h"
#include "levelgen/for_levels.h"
#include "levelgen/grid.h"
#include "levelgen/layers.h"
#include "levelgen/loot.h"
#include "levelgen/placement/areas.h"
#include "levelgen/stock.h"
#include "pictures/terrain.h"
#include "support/draws.h"
#include "world/doors.h"
#include "world/effects/web.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"
#include "world/items/containers.h"
#include "world/items/equipment.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/terrain/liquids.h"
#include "world/terrain/scenery.h"
#include "world/traps/arrow_trap.h"
#include "world/traps/spear_trap.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

template <class Kind>
void expectInsideWalls() {
    // The left and top walls are one cell thick, so a thing in row or column 0 is inside the rock.
    for (const Kind& thing : all<Kind>()) {
        EXPECT_TRUE(thing.x >= CELL && thing.x < RIGHT_WALL_X && thing.y >= CELL)
            << kindOf<Kind>().name << " at " << thing.x << ", " << thing.y;
    }
}

TEST(LevelStart, ThePlayerStandsAtTheEntranceAndOnlyAWantedOneFindsAGuardAtTheExit) {
    for (const int thiefLevel : {0, 1}) {
        Game game;
        // Set before the level starts, since the guard is placed while it is built.
        global.thiefLevel = thiefLevel;
        game.session.startLevel(12);  // the moai has an exit too
        // An exit is also an oEntrance, so firstExactly is needed to leave exits out.
        EXPECT_EQ(findAt<oEntrance>(game.player().x, game.player().y), firstExactly<oEntrance>());
        for (const oExit& door : all<oExit>()) {
            const bool guarded = findAt<oShopkeeper>(door.x + 8, door.y + 8);
            EXPECT_EQ(guarded, thiefLevel > 0 && door.type == "Exit") << door.type;
        }
    }
}

TEST(LevelStart, AnAreaHasOneDarkLevelAtMostWithFlaresAtItsDoors) {
    Game game;
    std::vector<int> darkLevels;
    for (int level = 1; level <= 16; ++level) {
        // Odds of one in 1, so wherever a level stays light, a rule and not chance has kept it so.
        // Both settings are renewed for each level, and the one Game carries over what the earlier
        // levels did.
        global.probDarkLevel = 1;
        global.noDarkLevel = false;
        game.session.startLevel(level);
        if (global.darkLevel) darkLevels.push_back(level);
        // The count of oEntrance takes in the exits, which makes one crate for each door.
        EXPECT_EQ(count<oFlareCrate>(), global.darkLevel ? count<oEntrance>() : 0);
    }
    // Level 1 stays light, 2 uses up the first area, and 5 and 13 open theirs. The area from 9 to
    // 12 has no dark level at all.
    EXPECT_THAT(darkLevels, testing::ElementsAre(2, 5, 13));
}

TEST(LevelStart, AFallOffTheIceKills) {
    Game game;
    game.session.startLevel(9);
    // So much life shows that it is the fall that kills, not the harm of a landing.
    global.plife = 99;
    game.player().x = 328;
    game.player().y = 560;
    EXPECT_TRUE(game.runUntil([&] { return game.player().dead; }, 90));
}

TEST(Placement, Level4HasTheLockedChestAndItsKeyInTheOpenAnywhereInside) {
    std::set<int> keyRows;
    forLevels(4, "", 40, [&] {
        EXPECT_EQ(count<oLockedChest>(), 1);
        ASSERT_EQ(count<oKey>(), 1);
        const auto& key = Game::only<oKey>();
        EXPECT_FALSE(solidAt(key.x, key.y));
        // Gathered over all seeds, to show that no row of rooms is closed to the key.
        keyRows.insert(scrGetRoomY(key.y));
        expectInsideWalls<oKey>();
        expectInsideWalls<oEnemy>();
        EXPECT_TRUE(global.madeUdjatEye);
    });
    EXPECT_EQ(keyRows.size(), GRID_ROWS);
}

TEST(Placement, Level7HidesTheMarketsDoorInABlockThatCanBeBombed) {
    forLevels(7, "cemetary", 30, [] {
        ASSERT_EQ(count<oXMarket>(), 1);
        const auto& door = Game::only<oXMarket>();
        // The door is inside this block, which a bomb can remove, while the one below must last as
        // its floor.
        ASSERT_TRUE(solidAt(door.x, door.y));
        EXPECT_FALSE(findAt<oSolid>(door.x, door.y)->invincible);
        EXPECT_TRUE(findAt<oSolid>(door.x, door.y + CELL)->invincible);
        expectInsideWalls<oGrave>();
    });
}

TEST(Placement, Level14HasTheGoldDoorInsideDryAndOnFirmFooting) {
    // So many seeds because water, walls and footing have to come out right in a level that also
    // has to fit the pit.
    forLevels(14, "sacrificePit", 150, [] {
        ASSERT_EQ(count<oGoldDoor>(), 1);
        const auto& door = Game::only<oGoldDoor>();
        EXPECT_FALSE(findAt<oWater>(door.x, door.y));
        EXPECT_TRUE(findAt<oSolid>(door.x, door.y + CELL)->invincible);
        expectInsideWalls<oGoldDoor>();
        expectInsideWalls<oTombLord>();
    });
}

TEST(Placement, NoArrowTrapThreatensTheEntranceThoughAnExitIsOlder) {
    Scene scene(R"(
        |                       |
        |#                     #|
        |#######################|)");
    // The exit is made first, so a search that took it for the entrance would place the entrance
    // in column 21. The block in column 1 would then seem 20 cells away and get a trap. From the
    // real entrance in column 9 it is 8 cells away, which is too near, and the block in column 21
    // is 12.
    spawn<oExit>(21 * CELL, CELL);
    spawn<oEntrance>(9 * CELL, CELL);
    spawn<oBlock>(CELL, CELL);
    spawn<oBlock>(21 * CELL, CELL);
    // At one in 1 each block that qualifies gets its trap.
    setArrowTraps(1);
    EXPECT_FALSE(exists<oArrowTrapRight>());
    EXPECT_EQ(count<oArrowTrapLeft>(), 1);
}

TEST(Placement, EveryLooseBlockDrawsForAnArrowTrapButTheGoldDoorKeepsItsFooting) {
    const struct {
        const char* name;
        bool footing;
        bool nearEntrance;  // three cells away in its row, or far off in the row above
    } cases[] = {
        {"a loose block", false, false},
        {"a loose block in the entrance's row", false, true},
        {"the gold door's footing", true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Scene scene(R"(
            |              |
            |              |
            |     #        |
            |##############|)");
        if (each.nearEntrance) {
            spawn<oEntrance>(CELL, 2 * CELL);
        } else {
            spawn<oEntrance>(12 * CELL, CELL);
        }
        // It stands against the rock in column 5 and is open to the left, so a trap here can only
        // be an oArrowTrapLeft.
        auto& block = spawn<oBlock>(4 * CELL, 2 * CELL);
        block.cleanDeath = true;  // as on temple levels, so that it leaves no rubble to draw for
        const oGoldDoor* door = nullptr;
        if (each.footing) {
            door = &spawn<oGoldDoor>(4 * CELL, CELL);
            block.invincible = true;
        }
        bool drawn = false;
        // Stops at the first draw that comes up. That all 100 fail at one in 3 is beyond any real
        // chance.
        for (int tries = 0; tries < 100 && !drawn; ++tries) {
            Draws draws;
            drawn = draws.oneIn(3);
            setArrowTraps(3);
            // Checked in all three cases: a block that may not become a trap still uses up its
            // draw, and skipping it would shift everything drawn later in the level.
            ASSERT_TRUE(draws.keptPace());
            ASSERT_EQ(exists<oArrowTrapLeft>(), drawn && !each.nearEntrance && !each.footing);
        }
        EXPECT_TRUE(drawn);
        if (door) {
            // It has to be the very same block, not another one put in its place.
            EXPECT_EQ(findAt<oSolid>(door->x, door->y + CELL), &block);
            EXPECT_TRUE(block.invincible);
        }
    }
}

TEST(Placement, ATempleDrawsForASpearTrapBeforeItLooksHowNearTheEntranceIs) {
    // The site is in column 4, so these entrances are two and eight cells from it.
    for (const double entranceX : {6 * CELL, 12 * CELL}) {
        SCOPED_TRACE(entranceX);
        const bool farEnough = entranceX > 8 * CELL;
        Scene scene(R"(
            |              |
            |              |
            |    #         |
            |##############|)");
        spawn<oEntrance>(entranceX, 2 * CELL);
        const Site site(*findAt<oSolid>(4 * CELL, 2 * CELL));
        bool built = false;
        // With the near entrance nothing is ever built and all 100 tries run. With the far one the
        // loop ends at the first trap.
        for (int tries = 0; tries < 100 && !built; ++tries) {
            Draws draws;
            const bool chance = draws.oneIn(12);
            perhapsSetTempleSpears(site);
            // Holds for the near entrance as well, which shows that the draw comes before the
            // distance is looked at.
            ASSERT_TRUE(draws.keptPace());
            built = exists<oSpearTrapBottom>();
            ASSERT_EQ(built, chance && farEnough);
        }
        EXPECT_EQ(built, farEnough);
    }
}

TEST(Placement, NoStatueStandsInFrontOfKali) {
    Scene scene("|  |\n|  |\n|##|");
    tiles().add(bgTiki, -CELL, 0, MONUMENT_LAYER);
    // A thousand passes make a statue all but certain wherever one is allowed, so the empty place
    // in column 0 is due to the monument beside it. Column 1 shows that statues do get raised.
    for (int i = 0; i < 1000; ++i) forEachSite([](const Site& site) { perhapsRaiseStatue(site, bgTempleTall); });
    EXPECT_FALSE(tiles().findAt(BACK_WALL_LAYER, 0, CELL));
    EXPECT_TRUE(tiles().findAt(BACK_WALL_LAYER, CELL, CELL));
}

// How often the block at the bottom of the middle column gets a kind.
template <class Kind>
double shareWith(std::string_view map) {
    // All tries use the same scene, so each must clear away what it made, or the next would count
    // it again.
    constexpr int TRIES = 3000;
    const Scene scene(map);
    global.currLevel = 1;
    const Site site(*findAt<oSolid>(CELL, 2 * CELL));
    int times = 0;
    for (int i = 0; i < TRIES; ++i) {
        scrTreasureGen(site);
        times += count<Kind>();
        for (Instance& thing : allIn<Instance>(CELL, CELL, 2 * CELL - 1, 2 * CELL - 1)) {
            // Must come before the destroy below, so that the jar goes without breaking into
            // pieces.
            if (auto* pot = findAt<oJar>(thing.x, thing.y)) pot->breakPieces = false;
            // Limited to these kinds, so that whatever else is in the cell, such as an exit, stays
            // for the next try.
            if (thing.is<oItem>() || thing.is<oTreasure>() || thing.is<oWeb>()) thing.destroy();
        }
    }
    return static_cast<double>(times) / TRIES;
}

TEST(Loot, TheMoreShelteredThePlaceTheRicher) {
    const char* alcove = "|###|\n|#  |\n|###|";
    const char* gap = "|   |\n|# #|\n|###|";
    const char* floor = "|   |\n|#  |\n|###|";
    // The draws run in turn, and a later one is reached only if the earlier ones failed: 0.99
    // times 39/40 is about 0.965.
    constexpr double NO_ROCK_OR_JAR = 99.0 / 100 * 39 / 40;
    // About 0.077. The gold in the gap comes to 0.217 and that on the open floor to 0.024.
    EXPECT_NEAR(shareWith<oCrate>(alcove), NO_ROCK_OR_JAR * 4 / 5 / 10, 0.015);
    EXPECT_EQ(shareWith<oCrate>(gap), 0);
    EXPECT_NEAR(shareWith<oGoldBar>(gap), NO_ROCK_OR_JAR * 9 / 10 / 4, 0.025);
    EXPECT_NEAR(shareWith<oGoldBar>(floor), NO_ROCK_OR_JAR / 40, 0.01);
    // The cell is as sheltered as the alcove, but a door stands in it.
    EXPECT_EQ(shareWith<oItem>("|###|\n|# E|\n|###|"), 0);
}

TEST(Stock, AShopSellsRareThingsOnceAndThenItsStaple) {
    const Scene scene("| |");
    for (int shelf = 0; shelf < 200; ++shelf) EXPECT_TRUE(scrShopItemsGen(0, 0, ShopStyle::Clothing).forSale);
    EXPECT_EQ(count<oSpringShoes>(), 1);
    // Six rare things take one shelf each, and rope fills the other 194.
    EXPECT_EQ(count<oRopePile>(), 200 - 6);

    // Once every weapon is on a shelf, an armourer still fills the rest, with bombs.
    for (int shelf = 0; shelf < 200; ++shelf) scrShopItemsGen(0, 0, ShopStyle::Weapon);
    for (const int weapons :
         {count<oWebCannon>(), count<oShotgun>(), count<oPistol>(), count<oMachete>(), count<oBow>()})
        EXPECT_EQ(weapons, 1);
    EXPECT_EQ(count<oBombBag>() + count<oBombBox>(), 200 - 5);
}

TEST(Stock, ABombShopDrawsOnlyForItsSpecials) {
    const Scene scene("| |");
    for (int shelf = 0; shelf < 30; ++shelf) {
        Draws draws;
        const KindInfo* expected = nullptr;
        while (!expected) {
            if (draws.oneIn(5)) {
                // If the paste is already on sale, the draw is spent and the whole choice starts
                // again, from the one in 5.
                if (!exists<oPaste>()) expected = &kindOf<oPaste>();
            } else {
                expected = draws.oneIn(4) ? &kindOf<oBombBox>() : &kindOf<oBombBag>();
            }
        }
        EXPECT_EQ(&scrShopItemsGen(0, 0, ShopStyle::Bomb).kind(), expected);
        ASSERT_TRUE(draws.keptPace());
    }
}

TEST(Stock, ADicePrizeIsABombBoxWhenEveryChanceFailsWithNoDrawForIt) {
    const Scene scene("| |");
    // Tried in this order, and the first to come up wins, so each entry's true share is smaller
    // than its odds. Unlike shop goods, a prize may repeat one that is already there.
    const std::pair<int, const KindInfo*> chances[] = {
        {40, &kindOf<oJetpack>()}, {25, &kindOf<oCapePickup>()}, {20, &kindOf<oShotgun>()},
        {10, &kindOf<oGloves>()},  {10, &kindOf<oTeleporter>()}, {8, &kindOf<oMattock>()},
        {8, &kindOf<oPaste>()},    {8, &kindOf<oSpringShoes>()}, {8, &kindOf<oSpikeShoes>()},
        {8, &kindOf<oCompass>()},  {8, &kindOf<oPistol>()},      {8, &kindOf<oMachete>()},
    };
    int leftOvers = 0;
    for (int prize = 0; prize < 40; ++prize) {
        Draws draws;
        const KindInfo* expected = nullptr;
        for (const auto& [odds, kind] : chances) {
            if (draws.oneIn(odds)) {
                expected = kind;
                break;
            }
        }
        if (!expected) {
            expected = &kindOf<oBombBox>();
            // All twelve chances fail about 28 times in 100, so 40 prizes should bring around
            // eleven of these.
            ++leftOvers;
        }
        EXPECT_EQ(&scrGenerateItem(0, 0, ItemTable::DicePrize).kind(), expected);
        ASSERT_TRUE(draws.keptPace());
    }
    EXPECT_GT(leftOvers, 0);
}

TEST(Stock, PricesRiseByATenthForEachLevelAfterTheSecond) {
    const Scene scene("| |");
    // The tenth is of the base price and does not compound: level 15 is 13 levels on, and 2500
    // plus 13 times 250 is 5750.
    for (const auto& [level, price] : {std::pair{2, 2500}, {3, 2750}, {15, 5750}}) {
        global.currLevel = level;
        // The bag of the last level has to go, or the loop would not run and the old price would
        // be read.
        destroyAll<oBombBag>();
        while (!exists<oBombBag>()) scrShopItemsGen(0, 0, ShopStyle::Bomb);
        EXPECT_EQ(Game::only<oBombBag>().cost, price);
        EXPECT_THAT(Game::only<oBombBag>().buyMessage, testing::EndsWith(" FOR $" + std::to_string(price) + "."));
    }
}

}  // namespace
}  // namespace umberlok
