/*
 * Plays the three challenge rooms, sun, moon and stars. The longer tests go the player's whole
 * way: a Challenger climbs to a door in the high-score room, plays until the challenge ends, comes
 * back to the same door and finds the result in the records. The shorter ones enter a room
 * directly, set points, timers or objects by hand and check one scoring rule after a few frames.
 */
#include "frontend/scenes/challenges.h"

#include <gmock/gmock.h>

#include "creatures/cave/ghost.h"
#include "creatures/damsel.h"
#include "creatures/lush/vampire.h"
#include "creatures/shop/shopkeeper.h"
#include "frontend/scenes/archery.h"
#include "support/hub.h"
#include "support/screen.h"
#include "world/items/arrow.h"
#include "world/items/bomb.h"
#include "world/items/weapons.h"

namespace umberlok {
namespace {

using testing::Contains;

// A holder of every gold record, who has climbed to a door of the high-score room and gone in.
class Challenger : public Hub {
public:
    // The climb is at x 56 and goes up to the door's height; the one-frame jump then heads for the
    // door, left for x 40 and right for x 72. The walk has to end at the door before
    // goThroughDoor.
    explicit Challenger(Point door) : Hub({.money = 200000, .time = 600, .kills = 120, .saves = 8}), door_(door) {
        session.enterRoom(rHighscores);
        walkTo(56);
        climbTo(door.y);
        hold({door.x < 56 ? Key::Left : Key::Right, Key::Jump}, 1);
        walkTo(door.x);
        goThroughDoor();
    }

    void pickUpAt(double x) {
        walkTo(x);
        hold(Key::Down, 3);
        hold({Key::Down, Key::Attack}, 1);
        run(5);
    }

    // The position is compared exactly, so coming back must put the player on the door's own
    // coordinates.
    bool isBackAtTheDoor() const { return isRoom(rHighscores) && Point{player().x, player().y} == door_; }

private:
    Point door_;
};

constexpr Point SUN_DOOR{40, 56};
constexpr Point MOON_DOOR{72, 88};
constexpr Point STARS_DOOR{40, 120};

TEST(SunChallenge, ScoresAPointASecondUntilTheDamselIsLost) {
    Challenger game(SUN_DOOR);
    ASSERT_TRUE(isRoom(rSun));
    EXPECT_EQ(global.plife, 8);
    EXPECT_THAT(shownTexts(), Contains("DAMSEL CHALLENGE BEGINS IN 3..."));
    game.run(165);
    game.only<oDamsel>().hp = 0;
    game.run(60);
    EXPECT_THAT(shownTexts(), Contains("YOU SET A NEW RECORD!"));
    game.leaveGameOver();
    EXPECT_TRUE(game.isBackAtTheDoor());
    EXPECT_EQ(readRecords().sun, 3);
    // Losing the damsel ends the challenge, yet it does not count as a death.
    EXPECT_EQ(readRecords().deaths, 0);
}

TEST(SunChallenge, DropsWorseThingsAsThePointsMount) {
    // The points are set by hand, so no test has to play up to 50 or 80; one object of the
    // matching kind must then turn up within 300 frames.
    for (const auto& [points, danger] :
         {std::pair{0, &kindOf<oBomb>()}, {50, &kindOf<oVampire>()}, {80, &kindOf<oGhost>()}}) {
        Hub game;
        game.session.enterRoom(rSun);
        game.only<oSunRoom>().points = points;
        EXPECT_TRUE(game.runUntil([kind = danger] { return query::count(*kind) == 1; }, 300)) << points;
    }
}

TEST(MoonChallenge, RunsForAMinuteAndThenOpensTheWayBack) {
    Challenger game(MOON_DOOR);
    ASSERT_TRUE(isRoom(rMoon));
    game.pickUpAt(76);
    ASSERT_TRUE(game.player().holding<oBow>());
    game.walkTo(104);
    game.climbTo(136);
    game.hold({Key::Right, Key::Jump}, 1);
    game.run(20);
    const oMoonRoom& challenge = game.only<oMoonRoom>();
    while (challenge.timer > 50) {
        game.hold(Key::Attack, 25);
        game.run(10);
    }
    EXPECT_GT(challenge.baskets, 0);

    game.walkTo(56);
    ASSERT_TRUE(game.runUntil([&] { return challenge.timer < 0; }, 50 * FRAMES_PER_SECOND));
    // Copied while the room is still open, since the record is compared after the door has led
    // away from it.
    const int score = challenge.baskets;
    game.run(30);
    EXPECT_THAT(shownTexts(), Contains("YOU SET A NEW RECORD!"));
    EXPECT_FALSE(exists<oBatTarget>());
    game.walkTo(56);
    game.goThroughDoor();
    EXPECT_TRUE(game.isBackAtTheDoor());
    EXPECT_EQ(readRecords().moon, score);
}

TEST(MoonChallenge, ATargetScoresByTheRingHitAndThenRests) {
    for (const auto& [miss, points] : {std::pair{2, 5}, {-3, 3}, {6, 3}, {10, 2}, {-11, 1}}) {
        Hub game;
        game.session.enterRoom(rMoon);
        auto& target = game.only<oTarget>();
        target.takeArrow(spawn<oArrow>(target.x, target.y + miss));
        // A second arrow in the very middle must add nothing during the rest: with a first miss of
        // 2 the total stays 5.
        spawn<oArrow>(target.x, target.y);
        game.run(25);
        EXPECT_EQ(game.only<oMoonRoom>().baskets, points) << miss;
    }
}

TEST(MoonChallenge, EveryTargetHoldsAnArrowThatComesThroughIt) {
    Hub game;
    game.session.enterRoom(rMoon);
    for (const oTarget& target : all<oTarget>()) {
        const auto& arrow = spawn<oArrow>(target.x + 9, target.y);
        game.run();
        EXPECT_EQ(arrow.x, target.x + 4);
    }
}

TEST(MoonChallenge, AShotBatIsReplacedInItsLaneAndLateOnByAUfo) {
    Hub game;
    game.session.enterRoom(rMoon);
    auto& challenge = game.only<oMoonRoom>();
    spawn<oBatTarget>(256, 50);
    challenge.timer = 20;
    spawn<oArrow>(264, 60);
    game.run();
    EXPECT_EQ(challenge.baskets, 4);
    EXPECT_EQ(game.only<oBatTarget>().x, 256);
    EXPECT_EQ(game.only<oBatTarget>().difficulty, 6);
}

TEST(MoonChallenge, ABasketScoresOnceAndStartsTheClockEarly) {
    Hub game;
    game.session.enterRoom(rMoon);
    const auto& hoop = game.only<oBasket>();
    spawn<oBasketball>(hoop.x + 8, hoop.y - 8);
    const auto& challenge = game.only<oMoonRoom>();
    game.run(70);
    // Two points in all after 70 frames: the ball must not score again once it has gone through.
    EXPECT_EQ(challenge.baskets, 2);
    EXPECT_LT(challenge.timer, 60);
}

TEST(StarsChallenge, CountsShopkeepersUntilTheyGetThePlayer) {
    Challenger game(STARS_DOOR);
    ASSERT_TRUE(isRoom(rStars));
    game.pickUpAt(163);
    ASSERT_TRUE(game.player().holding<oShotgun>());
    ASSERT_TRUE(game.runUntil(exists<oShopkeeper2>, 100));
    game.run(20);
    game.only<oShopkeeper2>().hp = 0;

    ASSERT_TRUE(game.runUntil([&] { return game.player().dead; }, 6000));
    // The number of kills depends on how the fight goes, so at least the one forced above is
    // required, and the record is compared with the room's own count.
    const int kills = game.only<oStarsRoom>().kills;
    EXPECT_GE(kills, 1);
    game.leaveGameOver();
    EXPECT_TRUE(game.isBackAtTheDoor());
    EXPECT_EQ(readRecords().stars, kills);
}

}  // namespace
}  // namespace umberlok
