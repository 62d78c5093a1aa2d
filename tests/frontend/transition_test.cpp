/*
 * Plays the rooms between levels: the count of the level just left, the choice of the next room,
 * and the bargain with oTunnelMan. A test fills the tallies in global, calls arrive, runs some
 * steps, and reads the shown texts, the icons or global again. The tallies have to be set before
 * arrive, because the room takes them over and empties them. What the shortcuts still cost is also
 * read back from the stored records.
 */
#include "frontend/scenes/transition.h"

#include <gmock/gmock.h>

#include "frontend/records.h"
#include "frontend/scenes/doubles.h"
#include "frontend/scenes/tunnel_man.h"
#include "pictures/creatures.h"
#include "pictures/items.h"
#include "pictures/player.h"
#include "support/scene.h"
#include "support/screen.h"

namespace umberlok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The number is that of the level to come and has to be set before the room is entered: with 3 the
// board says "LEVEL 2 COMPLETED!".
void arrive(Game& game, RoomId transition, int nextLevel) {
    global.currLevel = nextLevel;
    game.session.enterRoom(transition);
}

void tapAttack(Game& game, int times = 1) {
    for (int i = 0; i < times; ++i) {
        game.tap(Key::Attack);
        game.run();
    }
}

// The press after the greeting brings up his question, so callers can change the offer straight
// away.
oTunnelMan& waitToBeAsked(Game& game) {
    auto& digger = Game::only<oTunnelMan>();
    EXPECT_TRUE(game.runUntil([&] { return digger.talk == oTunnelMan::GREETING; }));
    tapAttack(game);
    return digger;
}

TEST(Transition, CountsTheLevelOutAndEmptiesItsTallies) {
    Game game;
    global.rubies = 1;
    global.gold = 45;
    global.snakes = 1;
    global.bats = 1;
    global.xmoney = 4950;
    global.money = 9000;
    // In milliseconds: 65'900 shows as 1:05, its fraction dropped, and 754'000 as 12:34.
    global.xtime = 65'900;
    global.time = 754'000;
    arrive(game, rTransition1, 3);

    game.run(29);
    EXPECT_THAT(shownTexts(), Not(Contains("1:05 / 12:34")));
    game.run(300);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"LEVEL 2 COMPLETED!", "1:05 / 12:34", "$4950 / $9000"}));
    EXPECT_THAT(shownTexts(), Not(Contains("NONE")));
    EXPECT_THAT(placesOf(sRuby), ElementsAre(Point{104, 85})) << "the second icon of the second line";
    EXPECT_THAT(placesOf(sSnakeLeft), ElementsAre(Point{104, 91}));
    EXPECT_EQ(global.gold + global.rubies + global.bats + global.snakes, 0);
    EXPECT_FALSE(exists<oPDummy>());
}

TEST(Transition, APressBeforeTheEndOnlyHurriesTheCount) {
    Game game;
    global.gold = 20;
    global.xmoney = global.money = 50000;
    arrive(game, rTransition1, 2);
    // These presses fall before the count has ended and must not leave the room. After 15 steps
    // more it has ended, and one Escape leaves.
    tapAttack(game, 20);
    EXPECT_TRUE(isRoom(rTransition1));
    game.run(15);
    EXPECT_THAT(shownTexts(), Contains("$50000 / $50000"));
    game.tap(Key::Escape);
    EXPECT_TRUE(isRoom(rLevel));
    EXPECT_TRUE(global.gameStart);
}

TEST(Transition, ChoosesTheNextRoom) {
    const struct {
        int level;
        bool market;
        RoomId room;
    } cases[] = {
        {4, false, rLevel},  {5, false, rLevel3},  {8, false, rLevel3}, {6, true, rLevel},
        {9, false, rLevel2}, {12, false, rLevel2}, {13, false, rLevel}, {16, false, rOlmec},
    };
    // With the lake set, 5 and 8 lead to rLevel3, yet 6 with the market leads to rLevel. All cases
    // pass through rTransition2, so the level number decides, not the room.
    for (const auto& next : cases) {
        Game game;
        global.lake = true;
        global.probLake = 1;
        global.genBlackMarket = next.market;
        arrive(game, rTransition2, next.level);
        game.run(70);
        game.tap(Key::Attack);
        EXPECT_EQ(room().name, next.room.name) << "level " << next.level;
    }
}

TEST(Transition, OnlyTheSecondsOfTheTimeDecideOnADarkLevel) {
    Game game;
    // 75 seconds are 1:15, and 15 is within the limit of 20. The 21 between two spared cases shows
    // that the flag is cleared as well as set.
    for (const auto& [seconds, spared] : {std::pair{20, true}, {21, false}, {75, true}}) {
        global.xtime = seconds * 1000;
        arrive(game, rTransition1, 3);
        game.run(70);
        EXPECT_EQ(global.noDarkLevel, spared) << seconds;
    }
}

TEST(Transition, TheTutorialLeavesNothingToTheRun) {
    Game game;
    global.gold = global.bats = global.xdamsels = 2;
    global.money = global.xmoney = global.time = global.xtime = 5000;
    global.bombs = 0;
    arrive(game, rTransition1, 1);
    game.run(70);
    // IsSupersetOf wants a separate match for each entry, so NONE must be shown twice.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"TUTORIAL CAVE COMPLETED!", "0:00 / 0:00", "NONE", "NONE", "$0 / $0"}));
    EXPECT_EQ(global.bombs, 4);
    EXPECT_FALSE(global.firstTime);
}

TEST(Transition, TwoSavedDamselsGiveOneKissAndOneLife) {
    Game game;
    global.xdamsels = 2;
    global.kaliPunish = 2;
    global.pickupItem = "Key";
    arrive(game, rTransition1, 2);
    game.run(110);
    EXPECT_THAT(shownTexts(), Contains("MY HERO!"));
    EXPECT_EQ(game.timesHeard(sndKiss), 1);
    EXPECT_THAT(placesOf(sKeyRight), ElementsAre(Point{Game::only<oPDummy>().x + 4, 186}));
    EXPECT_NEAR(Game::only<oBall2>().x, Game::only<oPDummy>().x - 30, 6);
    EXPECT_EQ(global.plife, 4);
    // The life comes on leaving and not with the kiss: still 4 here, 5 after the press.
    game.tap(Key::Attack);
    EXPECT_EQ(global.plife, 5);
}

TEST(TunnelMan, EachShortcutIsAnnouncedThenPaidForAndStoredAtOnce) {
    // A stored number is what is left to pay: 0 is built, and one above the price is not yet
    // announced, so 200001 becomes 200000 on the first arrival. The first number serves the first
    // shortcut and later the third, hence 300001. One Game runs through all the rows, so each
    // starts from what the row before stored.
    const struct {
        RoomId room;
        int level;
        int price;
        std::pair<int, int> announced;
        std::pair<int, int> built;
    } shortcuts[] = {
        {rTransition1x, 5, 100000, {100000, 200001}, {0, 200001}},
        {rTransition2x, 9, 200000, {0, 200000}, {300001, 0}},
        {rTransition3x, 13, 300000, {300000, 0}, {0, 0}},
    };
    const auto stored = [] { return std::pair{readRecords().tunnel1, readRecords().tunnel2}; };

    Game game;
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.room.name);
        arrive(game, shortcut.room, shortcut.level);
        EXPECT_FALSE(exists<oTunnelMan>());
        EXPECT_EQ(stored(), shortcut.announced);
        // Visits to the other rooms must not bring him out or announce their shortcuts early,
        // which would change what is stored.
        for (const auto& other : shortcuts) {
            arrive(game, other.room, other.level);
            EXPECT_EQ(exists<oTunnelMan>(), other.room == shortcut.room);
        }

        global.money = shortcut.price + 700;
        arrive(game, shortcut.room, shortcut.level);
        waitToBeAsked(game);
        // Held this long, Up could offer 100 + 80 * 100 + 320 * 1000 = 328100, above the highest
        // price. The offer stops at the price, so 700 is left.
        game.hold(Key::Up, 420);
        tapAttack(game);
        EXPECT_THAT(shownTexts(), Contains("ONE SHORTCUT, COMING UP!"));
        EXPECT_EQ(global.money, 700);
        EXPECT_EQ(stored(), shortcut.built);
    }
}

TEST(TunnelMan, TakesWhatIsOfferedAndHoldsThePlayerUntilHeHasSpoken) {
    Game game;
    global.tunnel1 = 100000;
    global.money = 15050;
    arrive(game, rTransition1x, 5);
    const oTunnelMan& digger = waitToBeAsked(game);
    game.hold(Key::Up, 20);
    EXPECT_EQ(digger.donate, 100);
    game.run();
    game.hold(Key::Up, 102);
    // A press adds 100, the next 19 steps nothing, 80 more steps 100 each, and those after them
    // 1000 each: 1 + 19 + 80 + 2 = 102. The step run in between releases Up, so the pattern starts
    // again.
    EXPECT_EQ(digger.donate, 200 + 80 * 100 + 2 * 1000);
    game.run();
    game.hold(Key::Up, 100);
    // Another 8100 would pass the 15050 that the player has, so the offer stops there, and Down
    // takes off 100.
    game.tap(Key::Down);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"I NEED $100000 FOR A NEW SHORTCUT.", "DONATE: 14950"}));

    game.tap(Key::Escape);
    tapAttack(game);
    EXPECT_THAT(shownTexts(), Contains("THANKS! YOU WON'T REGRET IT!"));
    EXPECT_EQ(global.money, 100);
    EXPECT_EQ(readRecords().tunnel1, 85050);
    tapAttack(game);
    EXPECT_TRUE(isRoom(rTransition1x));
    tapAttack(game);
    EXPECT_TRUE(isLevel());

    arrive(game, rTransition1x, 5);
    waitToBeAsked(game);
    // The offer is already 0 and Down cannot lower it; giving nothing is taken as a refusal.
    game.tap(Key::Down);
    tapAttack(game);
    EXPECT_THAT(shownTexts(), Contains("I'LL NEVER GET THIS SHORTCUT BUILT!"));
    EXPECT_EQ(global.tunnel1, 85050);
    EXPECT_TRUE(game.runUntil([] { return !exists<oPDummy>(); }));
}

}  // namespace
}  // namespace umberlok
