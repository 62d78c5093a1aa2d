// Money, shops and doors.

#include "creatures/damsel.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/player.h"
#include "support/scene.h"
#include "world/doors.h"
#include "world/items/equipment.h"
#include "world/items/idol.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/terrain/scenery.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// The player stands at (88, 40), in the first room of the level's grid.
constexpr std::string_view FLOOR = R"(
    |              |
    |              |
    |     @        |
    |##############|)";

class Errands : public testing::Test, public Scene {
protected:
    Errands() : Scene(FLOOR) { run(2); }

    // The player stands in the grid's first room, so marking that one cell as a shop puts the
    // player inside it without a move.
    oShopkeeper& openShop(ShopStyle style) {
        global.roomPath[0][0] = ROOM_SHOP_RIGHT;
        auto& keeper = spawn<oShopkeeper>(32, 32);
        keeper.style = style;
        return keeper;
    }

    // Puts the goods straight into the hand, without a button. The price and forSale are set
    // before that, so the player takes them as goods not yet paid for.
    template <class Goods>
    Goods& takeFromShelf(int price) {
        auto& goods = spawn<Goods>(88, 40);
        goods.cost = price;
        goods.forSale = true;
        player().take(goods);
        return goods;
    }

    // The frame before the tap also lets go of the key from an earlier pay(), so two calls in a
    // row are two presses.
    void pay() {
        run();
        tap(Key::Pay);
    }

    // The door covers the player's place, so Up works without a step. The tap and the 31 frames
    // after it are enough for the next room to be entered.
    template <class Door>
    void walkThrough() {
        spawn<Door>(80, 32);
        tap(Key::Up);
        run(31);
    }
};

}  // namespace

TEST_F(Errands, MoneyIsCountedAHundredAFrameAfterAPause) {
    auto& ruby = spawn<oRuby>(88, 44);
    ruby.canCollect = true;
    ruby.value = 250;
    run(21);
    // After 21 frames nothing has been counted yet. The 250 then come as 100, 100 and the
    // remaining 50, and a further frame adds nothing.
    for (const int money : {0, 100, 200, 250, 250}) {
        EXPECT_EQ(global.money, money);
        EXPECT_EQ(global.xmoney, money);
        run();
    }
}

TEST_F(Errands, BuysWithExactlyThePriceAndDropsWhatIsTooDear) {
    openShop(ShopStyle::General);
    global.money = 5000;
    // One dollar short: the pistol leaves the hand unpaid, and thiefLevel is still 0 at the end,
    // so this is no theft.
    takeFromShelf<oPistol>(5001);
    pay();
    EXPECT_FALSE(player().holdItem);
    EXPECT_EQ(shownMessage(), "YOU HAVEN'T GOT ENOUGH MONEY!");

    takeFromShelf<oBombBox>(5000);
    pay();
    EXPECT_EQ(global.money, 0);
    EXPECT_EQ(global.bombs, 16);
    EXPECT_EQ(global.thiefLevel, 0);
}

TEST_F(Errands, GoodsCarriedOutAreKeptAndAngerTheKeeper) {
    openShop(ShopStyle::General);
    const auto& pistol = takeFromShelf<oPistol>(5000);
    // x = 200 is outside the shop, and 120 below is inside it again. Leaving clears the price,
    // which makes the pistol the player's own.
    player().x = 200;
    run();
    EXPECT_EQ(pistol.cost, 0);
    EXPECT_GT(global.thiefLevel, 0);

    takeFromShelf<oCompass>(3000);
    player().x = 120;
    run(2);
    EXPECT_TRUE(global.hasCompass) << "a hostile keeper's goods are free, even inside the shop";
}

TEST_F(Errands, OneBetAtATime) {
    openShop(ShopStyle::Craps);
    global.currLevel = 3;
    global.money = 2000;
    pay();
    EXPECT_EQ(shownMessage(), "YOU NEED $2500 TO BET!");
    global.money = 5000;
    // The first bet leaves 5000 - 2500 = 2500, just enough for another. The second press is
    // therefore refused because a bet is already running, not for want of money.
    pay();
    pay();
    EXPECT_EQ(player().bet, 2500);
    EXPECT_EQ(global.money, 2500);
}

TEST_F(Errands, AKissIsWorthALifeAndTheDamselCanBeBought) {
    openShop(ShopStyle::Kissing);
    global.currLevel = 3;
    global.money = 15000;
    auto& damsel = spawn<oDamsel>(100, 40);
    damsel.forSale = true;
    damsel.status = oDamsel::SLAVE;
    pay();
    // The kiss takes its time, so the life is looked for only after these frames. It costs all of
    // the 15000 and raises the lives from 4 to 5.
    run(40);
    EXPECT_EQ(global.money, 0);
    EXPECT_EQ(global.plife, 5);

    // The price is read from the damsel, so exactly enough money is at hand whatever it is.
    global.money = damsel.cost;
    player().take(damsel);
    pay();
    EXPECT_EQ(global.damselsBought, 1);
    EXPECT_FALSE(damsel.forSale);
}

TEST_F(Errands, StandingInTheExitHandsInIdolsAndDamsels) {
    global.levelType = LEVEL_LUSH;
    spawn<oExit>(80, 32);
    player().take(spawn<oGoldIdol>(88, 40));
    // Up is not pressed here: standing in front of the exit is enough to hand over what is
    // carried.
    run();
    EXPECT_EQ(global.collect, 10000);
    player().take(spawn<oDamsel>(88, 40));
    run(60);
    EXPECT_EQ(global.damsels, 1);
    EXPECT_EQ(global.damselsSavedTotal, 1);
    EXPECT_FALSE(player().holdItem);
}

TEST_F(Errands, TheExitPacksTheHandAndLeadsOn) {
    global.gameStart = true;
    global.currLevel = 4;
    player().scrHoldItem("Machete");
    // Item swaps the machete for a bomb. At the exit the bomb must go back into the stock, making
    // it 4 again, and the machete must be what is taken along.
    tap(Key::Item);
    walkThrough<oExit>();
    EXPECT_TRUE(isRoom(rTransition1x));
    EXPECT_EQ(global.currLevel, 5);
    EXPECT_EQ(global.pickupItem, "Machete");
    EXPECT_EQ(global.bombs, 4);
}

TEST(Doors, LeadOnByTheLevelLeftAndTheDoorTaken) {
    constexpr int ANY = -1;  // the room that follows sets the level itself
    // One row of the table: the door and the level it is taken from, then the room, the level and
    // the shortcut mark expected afterwards. A testLevel that is not empty makes it a test run
    // from the editor.
    struct Way {
        const KindInfo& door;
        int level;
        LevelType type;
        RoomId next;
        int levelAfter;
        bool shortcut = false;
        std::string_view testLevel = "";
    };
    const Way ways[]{
        {kindOf<oExit>(), 2, LEVEL_CAVE, rTransition1, 3},
        {kindOf<oExit>(), 6, LEVEL_LUSH, rTransition2, 7},
        {kindOf<oExit>(), 8, LEVEL_LUSH, rTransition2x, 9},
        {kindOf<oExit>(), 10, LEVEL_ICE, rTransition3, 11},
        {kindOf<oExit>(), 12, LEVEL_ICE, rTransition3x, 13},
        {kindOf<oExit>(), 14, LEVEL_TEMPLE, rTransition4, 15},
        {kindOf<oExit>(), 15, LEVEL_TEMPLE, rTransition4, 16},
        {kindOf<oExit>(), 4, LEVEL_CAVE, rLevelEditor, ANY, false, "MINE"},
        {kindOf<oXStart>(), 1, LEVEL_ICE, rLevel2, 1},
        {kindOf<oXTutorial>(), 3, LEVEL_CAVE, rTutorial, 0},
        {kindOf<oXScores>(), 3, LEVEL_CAVE, rHighscores, ANY},
        {kindOf<oXEnd>(), 16, LEVEL_BOSS, rEnd, 16},
        {kindOf<oXShortcut5>(), 1, LEVEL_CAVE, rLevel, 5, true},
        {kindOf<oXShortcut9>(), 1, LEVEL_CAVE, rLevel2, 9, true},
        {kindOf<oXShortcut13>(), 1, LEVEL_CAVE, rLevel, 13, true},
        {kindOf<oXSun>(), 1, LEVEL_CAVE, rSun, 1},
        {kindOf<oXMoon>(), 1, LEVEL_CAVE, rMoon, 1},
        {kindOf<oXStars>(), 1, LEVEL_CAVE, rStars, 1},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.door.name) + " from level " + std::to_string(way.level));
        // A new scene for each row, so that nothing an earlier door changed is carried over.
        Scene scene{FLOOR};
        scene.run(2);
        // Comparing addresses is enough, as the table's rows refer to the very object that kindOf
        // gives.
        const bool exit = &way.door == &kindOf<oExit>();
        global.gameStart = exit;
        global.currLevel = way.level;
        global.levelType = way.type;
        global.cityOfGold = true;
        global.testLevel = way.testLevel;
        spawn(way.door, 80, 32);
        scene.tap(Key::Up);
        scene.run(31);
        EXPECT_TRUE(isRoom(way.next));
        if (way.levelAfter != ANY) {
            EXPECT_EQ(global.currLevel, way.levelAfter);
        }
        EXPECT_EQ(global.usedShortcut, way.shortcut);
        const bool afresh = !way.testLevel.empty();  // a test run leaves no run behind
        // The flag was set above for every row and is expected to be cleared in two cases: after
        // the test run, and on leaving level 15 by the exit. From level 14 it is kept, and so it
        // is by the other doors.
        EXPECT_EQ(global.cityOfGold, !afresh && (!exit || way.level != 15))
            << "the city of gold is never the last level";
    }
}

TEST_F(Errands, TheFirstStartLeadsToTheTutorial) {
    global.gameStart = false;
    global.firstTime = true;
    walkThrough<oXStart>();
    EXPECT_TRUE(isRoom(rTutorial));
    EXPECT_EQ(global.rope, 2);
    // Cleared on the way, so that the tutorial is not forced on the next start.
    EXPECT_FALSE(global.firstTime);
}

TEST_F(Errands, AChangingDoorSwapsTheLookAndItsSupplies) {
    global.isDamsel = true;
    walkThrough<oXChange2>();
    EXPECT_EQ(player().picture, sTunnelLeft);
    EXPECT_TRUE(player().active && !global.isDamsel);
    EXPECT_EQ(global.plife, 2);
    // The same kind of door leads back, from the tunnel man to the explorer and not to the damsel
    // from the start.
    walkThrough<oXChange2>();
    EXPECT_EQ(player().picture, sStandLeft);
    EXPECT_EQ(global.bombs, 4);
}

TEST_F(Errands, ALevelsFeaturesAreNamedOneAfterAnother) {
    const auto remarks = [&] {
        std::vector<std::string> heard;
        // Setting the alarm by hand starts the round of remarks again, so the function can be used
        // twice in one test.
        player().alarm[oPlayer1::FIRST_FEATURE_MESSAGE] = 10;
        for (int i = 0; i < 3; ++i) {
            // The first remark is due when the alarm runs out after 10 frames; 210 more bring each
            // following one in place of the last.
            run(i == 0 ? 10 : 210);
            heard.push_back(shownMessage());
        }
        return heard;
    };
    global.cemetary = global.lake = true;
    EXPECT_EQ(remarks(), (std::vector<std::string>{"THE DEAD ARE RESTLESS!", "I CAN HEAR RUSHING WATER...", ""}));
    // The cemetery and the lake are still set, so there are now three remarks. The lake is worded
    // differently when it comes third.
    global.darkLevel = global.hasCrown = true;
    EXPECT_EQ(remarks(), (std::vector<std::string>{"THE HEDJET SHINES BRIGHTLY.", "THE DEAD ARE RESTLESS!",
                                                   "YOU HEAR RUSHING WATER..."}));
}

TEST_F(Errands, TheNearestLightIsMeasuredWithATorchCountedAsFurtherOff) {
    EXPECT_EQ(player().distToNearestLightSource, oPlayer1::NO_LIGHT);
    const auto& torch = spawn<oTikiTorch>(112, 16);
    run();
    // The torch is 24 pixels away both across and up, about 34, and counts as about 82 with the 48
    // added. The lamp below is 64 across and 8 up, about 64.5, so it counts as nearer although it
    // is further away.
    EXPECT_EQ(player().distToNearestLightSource, distanceBetween(player(), torch) + 48);
    const auto& lamp = spawn<oLamp>(152, 32);
    run();
    EXPECT_EQ(player().distToNearestLightSource, distanceBetween(player(), lamp));
}

TEST(Hub, StartsOverWhenThePlayerIsLost) {
    Game game;
    Room hub{.name = std::string(rHighscores.name)};
    hub.placements.push_back({&kindOf<oPlayer1>(), {40, 300}});
    game.session.enterRoom(std::move(hub));
    // The room has the same name before and after, so it is this reference turning empty that
    // shows the old player is gone.
    const Ref<oPlayer1> lost = thePlayer();
    game.run(2);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(isRoom(rHighscores));
}

TEST(Hub, StartsOverWhenThePlayerIsCrushed) {
    for (const RoomId hub : {rTitle, rHighscores}) {
        Game game;
        game.session.enterRoom(hub);
        ASSERT_TRUE(game.runUntil([] { return thePlayer() && thePlayer()->isOnGround(); }));
        const Ref<oPlayer1> crushed = thePlayer();
        // The block is laid right over the player, 8 pixels to each side of the middle.
        spawn<oBlock>(crushed->x - 8, crushed->y - 8);
        // Waits for the old player to be gone and also for a new one to have landed, since the
        // checks below are about the newcomer.
        ASSERT_TRUE(game.runUntil([&] { return !crushed && thePlayer() && thePlayer()->isOnGround(); }));
        EXPECT_TRUE(isRoom(hub) && game.player().visible);
        EXPECT_EQ(global.plife, 4);
    }
}

}  // namespace umberlok
