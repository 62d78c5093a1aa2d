/*
 * Builds levels from many seeds and checks what ended up in them. forLevels starts a session for
 * each seed and runs a check on the finished level, so the checks read global and the room's
 * instances as they stand. expectSoundLevel is shared by the ordinary and the special levels,
 * while other tests look at single features such as shops, idols and the moai. The last two tests
 * build no level: one grows a tree in a drawn scene and one parses a pattern sheet.
 */
#include <set>

#include <gmock/gmock.h>

#include "creatures/altar.h"
#include "creatures/damsel.h"
#include "creatures/ice/yeti_king.h"
#include "creatures/shop/shopkeeper.h"
#include "crossing/survey.h"
#include "crossing/terrain.h"
#include "levelgen/builders/builder.h"
#include "levelgen/features.h"
#include "levelgen/for_levels.h"
#include "levelgen/templates/sheet.h"
#include "support/scene.h"
#include "world/doors.h"
#include "world/items/equipment.h"
#include "world/items/idol.h"
#include "world/terrain/scenery.h"
#include "world/terrain/trees.h"
#include "world/traps/footing.h"

namespace umberlok {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

void expectSoundLevel() {
    EXPECT_NE(crossing::surveyLevel(), crossing::Passage::Blocked) << crossing::drawReach();
    EXPECT_FALSE(crossing::Terrain::ofCurrentRoom().hasLeak());
    // The search takes the terrain as it stands, so none of it may be about to fall.
    for (const oMoveableSolid& block : all<oMoveableSolid>()) EXPECT_TRUE(solidAt(block.x, block.y + CELL));
    EXPECT_EQ(global.thiefLevel, 0);
    // count<oEntrance> takes in the exits as well, so the difference is the number of ways in.
    EXPECT_EQ(count<oEntrance>() - count<oExit>(), 1);
    EXPECT_LE(count<oSacAltarRight>(), global.currLevel == 1 || global.cityOfGold ? 0 : 1);
    EXPECT_LE(count<oGoldIdol>(), global.cityOfGold && !global.sacrificePit ? 0 : 1);
    EXPECT_LE(count<oYetiKing>(), 1);
    EXPECT_TRUE(findAt<oExit>(global.exitX, global.exitY));
    // An invincible floor cannot be bombed away from under the exit.
    EXPECT_TRUE(findAt<oSolid>(global.exitX, global.exitY + CELL)->invincible);
}

TEST(Builders, EveryLevelIsSoundAndCanBeCrossed) {
    // Level 16 is left out, as it is the boss's and is won by sinking him. The rest makes 15 times
    // 30, or 450 levels.
    for (int level = 1; level <= 15; ++level) forLevels(level, "", 30, expectSoundLevel);
}

TEST(Builders, SoIsEverySpecialLevel) {
    for (const LevelFeature& feature : levelFeatures()) {
        forLevels(feature.lastLevel, feature.name, 30, expectSoundLevel);
    }
}

TEST(Builders, TheMarketSellsEachKindOfGoodsOnce) {
    forLevels(6, "blackMarket", 10, [] {
        using enum ShopStyle;
        std::vector<ShopStyle> styles;
        for (const oShopkeeper& keeper : all<oShopkeeper>()) styles.push_back(keeper.style);
        EXPECT_THAT(styles, UnorderedElementsAre(General, Bomb, Weapon, Rare, Clothing, Craps, Ankh));
        EXPECT_GT(Game::only<oAnkh>().cost, 0);
    });
}

TEST(Builders, AShopIsFurnishedForItsTradeInEveryArea) {
    std::set<ShopStyle> seen;
    // One level from each area of four. The first is 2, since level 1 has no shop.
    for (const int level : {2, 5, 9, 13}) {
        forLevels(level, "", 60, [&] {
            const oShopkeeper* keeper = first<oShopkeeper>();
            // A seed may well give no shop. The count of styles at the end shows that enough of
            // them did.
            if (!keeper) return;
            seen.insert(keeper->style);
            int goods = 0;
            int prizes = 0;
            for (const oItem& item : all<oItem>()) {
                // A damsel and the dice do not count as goods, which brings a parlour to 0 and a
                // shop with shelves to 4.
                goods += item.forSale && !item.is<oDamsel>() && item.type != "Dice";
                prizes += item.inDiceHouse;
            }
            const bool isParlour = keeper->style == ShopStyle::Kissing;
            const bool isDiceHouse = keeper->style == ShopStyle::Craps;
            if (!isDiceHouse) {
                EXPECT_EQ(goods, isParlour ? 0 : 4);
            }
            EXPECT_EQ(prizes, isDiceHouse ? 1 : 0);
            EXPECT_EQ(exists<oLampRed>(), isParlour);
            EXPECT_EQ(exists<oDamsel>() && first<oDamsel>()->forSale, isParlour);
            EXPECT_LE(count<oDamsel>(), 1);
        });
    }
    EXPECT_EQ(seen.size(), 7);
}

TEST(Builders, TheBlocksUnderTheJungleIdolCrumbleFromTheOutsideIn) {
    int idolRooms = 0;
    forLevels(5, "", 20, [&] {
        std::vector<int> waits;
        for (const oTrapBlock& block : all<oTrapBlock>()) waits.push_back(block.deathTimer);
        if (waits.empty()) return;
        ++idolRooms;
        // Each wait is 16 above that of the outer neighbour, up to 32 for the middle pair.
        EXPECT_THAT(waits, ElementsAre(0, 16, 32, 32, 16, 0));
    });
    // Without this the test would also pass if no seed had an idol room.
    EXPECT_GT(idolRooms, 0);
}

TEST(Builders, TheMoaiSealsInItsCrownAndItsOwnExit) {
    // The moai is certain by level 12, so all six seeds must have its crown.
    forLevels(12, "", 6, [] {
        const auto& crown = Game::only<oCrown>();
        EXPECT_EQ(crown.cost, 0);
        EXPECT_EQ(findAt<oExit>(crown.x, crown.y)->type, "Moai Exit");
        EXPECT_TRUE(findAt<oMoai>(crown.x - CELL, crown.y) && findAt<oMoai3>(crown.x + CELL, crown.y));
        EXPECT_TRUE(findAt<oSolid>(crown.x, crown.y + CELL)->invincible);
    });
}

TEST(Builders, ATreeStopsShortOfTheCeilingAndWearsItsLeavesAtTheTop) {
    Scene scene(R"(
        |     |
        |   # |
        |     |
        |     |
        |     |
        |#####|)");
    // The lone rock, at (48, 16), is over the right-hand leaves and not over the trunk's column at
    // x 32, so the tree has to mind the room for its leaves too.
    growTree({32, 64});
    EXPECT_EQ(count<oTree>(), 2);
    EXPECT_TRUE(findAt<oLeaves>(16, 48) && findAt<oLeaves>(48, 48));
}

TEST(Sheet, NumbersItsPatternsAlongEachBand) {
    const Sheet sheet(R"(
        1 one  2 two
        |a |   |b |
        | c|   |  |

        3 three
        |ef|
    )");
    // Numbers start at 1 and run along a band before going down to the next. Blanks inside the
    // bars belong to the pattern, so the second one ends in a row of two spaces.
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_THAT(sheet[1], ElementsAre("a ", " c"));
    EXPECT_THAT(sheet[2], ElementsAre("b ", "  "));
    EXPECT_THAT(sheet[3], ElementsAre("ef"));
}

}  // namespace
}  // namespace umberlok
