/*
 * Plays one game from the tutorial to the high scores and checks what it left in the records. On
 * each of the 16 levels the test waits for the level to start, clears its dangers, lets findWayOn
 * do what the level's secret needs and name a door, and has goThrough leave by it. The steps share
 * one Game and hand on state through it: the ankh bought in the market is what brings the player
 * back at the moai.
 */
#include <gmock/gmock.h>

#include "creatures/bosses/olmec.h"
#include "creatures/enemy.h"
#include "frontend/records.h"
#include "lab/key_script.h"
#include "support/boss.h"
#include "support/scene.h"
#include "world/doors.h"
#include "world/items/equipment.h"
#include "world/terrain/scenery.h"
#include "world/traps/crushers.h"

namespace umberlok {
namespace {

// One whole game through the real rooms. The player is carried from door to door and kept from harm, but goes through
// every door, buys, dies and picks up by the game's own rules.
class Tour : public testing::Test {
protected:
    // Each round taps Attack and then gives the game up to 4 frames, so a goal that does not come
    // ends after 2000 taps with the room's name instead of hanging the test.
    void pressOnUntil(const std::function<bool()>& arrived) {
        for (int taps = 0; taps < 2000 && !arrived(); ++taps) {
            game.tap(Key::Attack);
            (void)game.runUntil(arrived, 4);
        }
        ASSERT_TRUE(arrived()) << "stuck in " << room().name;
    }

    void playTutorial() {
        ASSERT_TRUE(game.runUntil([] { return isRoom(rTitle); }, 3000));
        auto keys = lab::KeyScript::read(sourceFolder() / "tests/keys/tutorial.keys");
        for (int frame = 0; frame < keys.frames(); ++frame) game.session.runFrame(keys.next());
    }

    void carryTo(double x, double y) {
        game.player().warpTo(x, y);
        game.player().makeActive();
        // A carry may cut a fall short, and the frames fallen so far must not count at the new
        // place.
        game.player().fallTimer = 0;
    }

    void goThrough(const Instance& door) {
        // A door's position is the corner of its 16-pixel cell and the player's is the middle of
        // the body, hence the 8.
        const Point middle{door.x + 8, door.y + 8};
        game.press(Key::Up);
        // The condition has a side effect: each time it is asked it puts the player back at the
        // door, until the walk out has begun and must not be disturbed.
        ASSERT_TRUE(game.runUntil([&] {
            if (!game.player().isWalkingOut()) carryTo(middle.x, middle.y);
            return game.player().isWalkingOut();
        }));
        game.release(Key::Up);
        ASSERT_TRUE(game.runUntil([] { return !isLevel(); }));
    }

    void pickUp(const Instance& thing) {
        carryTo(thing.x, thing.y);
        game.hold(Key::Down, 10);
        game.hold({Key::Down, Key::Attack}, 2);
        game.run();
    }

    const Instance& uncoverMarketDoor() {
        const auto& door = Game::only<oXMarket>();
        if (auto* cover = findAt<oSolid>(door.x, door.y)) cover->destroy();
        return door;
    }

    void buyAnkh() {
        // Raised by the exact price, so that the purchase works whatever was earned before.
        global.money += Game::only<oAnkh>().cost;
        pickUp(Game::only<oAnkh>());
        game.tap(Key::Pay);
        EXPECT_TRUE(global.hasAnkh);
        EXPECT_EQ(global.thiefLevel, 0);
    }

    const Instance& dieIntoMoai() {
        global.plife = 0;
        game.run(30);
        // These are EXPECTs because gtest's fatal asserts need a function that returns void.
        EXPECT_FALSE(game.player().dead);
        EXPECT_LT(distanceTo<oMoai>(game.player()), CELL);
        pickUp(Game::only<oCrown>());
        EXPECT_TRUE(global.hasCrown);
        // The level has its ordinary exit too, so the door is chosen by its nearness to the
        // player, who is now inside the moai.
        return *nearest<oExit>(game.player().x, game.player().y);
    }

    const Instance& openGoldDoor() {
        const auto& door = Game::only<oGoldDoor>();
        carryTo(door.x + 8, door.y + 8);
        game.player().scrHoldItem("Sceptre");
        game.run(3);
        return Game::only<oXGold>();
    }

    const Instance& sinkBoss() {
        EXPECT_TRUE(game.runUntil([&] { return game.player().active; }));
        EXPECT_TRUE(lureBossIntoLava(game));
        game.run(2);
        return Game::only<oXEnd>();
    }

    const Instance& findWayOn() {
        if (global.currLevel == 16) return sinkBoss();
        // Buying does not settle the way out: the market is then left by whichever door the lines
        // below find.
        if (global.blackMarket) buyAnkh();
        if (exists<oXMarket>()) return uncoverMarketDoor();
        if (exists<oMoai>()) return dieIntoMoai();
        if (exists<oGoldDoor>()) return openGoldDoor();
        return *findAt<oExit>(global.exitX, global.exitY);
    }

    Game game;
};

TEST_F(Tour, FromFirstLaunchThroughEverySecretToTheStoredWin) {
    ASSERT_NO_FATAL_FAILURE(playTutorial());

    std::vector<std::string> secrets;
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(pressOnUntil(isRealLevel));
        // A secret door must still count as one level, or the numbers part here.
        ASSERT_EQ(global.currLevel, level);
        if (global.blackMarket) secrets.emplace_back("market");
        if (exists<oMoai>()) secrets.emplace_back("moai");
        if (global.cityOfGold) secrets.emplace_back("city");

        global.plife = 99;
        destroyAll<oSmashTrap>();
        for (oEnemy& creature : all<oEnemy>()) {
            // Shopkeepers stay, so that the ankh is bought in a shop that still has its keeper.
            if (creature.type != "Shopkeeper") creature.destroy();
        }
        ASSERT_NO_FATAL_FAILURE(goThrough(findWayOn()));
    }
    EXPECT_THAT(secrets, testing::ElementsAre("market", "moai", "city"));

    ASSERT_TRUE(isRoom(rEnd));
    ASSERT_NO_FATAL_FAILURE(pressOnUntil([] { return isRoom(rCredits2); }));
    ASSERT_TRUE(game.runUntil([] { return isRoom(rHighscores); }, 3000));
    const Records records = readRecords();
    EXPECT_EQ(records.wins, 1);
    // The death at the moai does not count, since the ankh undid it.
    EXPECT_EQ(records.deaths, 0);
    EXPECT_GE(records.money, 50000);
}

}  // namespace
}  // namespace umberlok
