/*
 * Hurts and kills the player in small scenes and checks the life lost, the stun, the row in which
 * a death is counted and what the ankh restores. A test builds its Scene first, then sets the
 * shared global, puts the harm on or beside the player and runs a few frames. The loops rely on a
 * new Scene starting with no deaths counted. An unhurt player has 4 of plife unless the test sets
 * another value.
 */
#include <numeric>

#include "core/game.h"
#include "core/player/gear.h"
#include "creatures/cave/ghost.h"
#include "frontend/records.h"
#include "pictures/player.h"
#include "support/scene.h"
#include "world/effects/explosion.h"
#include "world/effects/particles.h"
#include "world/effects/psychic.h"
#include "world/effects/shots.h"
#include "world/items/arrow.h"
#include "world/items/carried.h"
#include "world/terrain/blocks.h"
#include "world/terrain/liquids.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

// The player stands at (88, 40).
constexpr std::string_view CAVE = R"(
    |            |
    |            |
    | E   @   I  |
    |############|)";

// Sums both tables, so a death counted twice, or in another row besides the expected one, gives
// more than 1.
int deathsCounted() {
    return std::accumulate(global.miscDeaths.begin(), global.miscDeaths.end(), 0) +
           std::accumulate(global.enemyDeaths.begin(), global.enemyDeaths.end(), 0);
}

template <class Missile>
Missile& send(double speed) {
    auto& missile = spawn<Missile>(80, 40);
    missile.xVel = speed;
    return missile;
}

}  // namespace

// The lengths lie on either side of each limit. 16 frames, or 115 pixels, do no harm, and 17, or
// 125 pixels, cost one. From 33 frames it is two and from 49 it is ten.
TEST(Falls, HurtByTheirLength) {
    // A fall speeds up by a pixel a frame to ten, so n frames of it cover 10 n - 45 pixels.
    for (const auto& [frames, harm] : {std::pair{16, 0}, {17, 1}, {32, 1}, {33, 2}, {48, 2}, {49, 10}}) {
        Scene scene{CAVE};
        global.plife = 20;
        scene.player().y -= 10 * frames - 45;
        scene.run(frames + 2);
        EXPECT_EQ(global.plife, 20 - harm) << frames;
        EXPECT_EQ(scene.player().stunned, harm > 0) << frames;
    }
}

TEST(Falls, TheParachuteOpensByItselfAndIsUsedUp) {
    Scene scene{CAVE};
    global.hasParachute = true;
    // 300 pixels take about 35 frames and would cost two without the parachute. It opens in the
    // 16th frame, the last in which a fall is still harmless.
    scene.player().y -= 300;
    scene.run(15);
    EXPECT_FALSE(exists<oParachute>());
    scene.run();
    EXPECT_TRUE(exists<oParachute>());
    ASSERT_TRUE(scene.runUntil([] { return exists<oParaUsed>(); }));
    EXPECT_EQ(global.plife, 4);
    EXPECT_FALSE(global.hasParachute || exists<oParachute>());
}

TEST(Knocks, AnArrowStunsAndTheStunWearsOffOnlyOnceTheBodyLiesStill) {
    Scene scene{CAVE};
    auto& player = scene.player();
    player.scrHoldItem("Key");
    send<oArrow>(5);
    scene.run();
    EXPECT_EQ(global.plife, 2);
    EXPECT_EQ((Point{player.xVel, player.yVel}), (Point{5, -4}));
    EXPECT_FALSE(player.holdItem || exists<oArrow>());

    // The stun is timed from the frame in which the body lies still and not from the hit. It lasts
    // 19 more frames and ends in the 20th.
    ASSERT_TRUE(scene.runUntil([&] { return player.picture == sStunL; }));
    scene.run(19);
    EXPECT_TRUE(player.stunned);
    scene.run();
    EXPECT_FALSE(player.stunned);
}

TEST(Knocks, AThrownBodyIsHurtByTheWallAndBouncesBack) {
    Scene scene{CAVE};
    auto& player = scene.player();
    spawn<oBlock>(96, 16);
    // Level with the block, whose left side is at 96, the player hits it at 6 and comes back at
    // half that speed. The drop to the floor afterwards is only 16 pixels, so the lost life is the
    // wall's work.
    player.y = 24;
    player.stun(10);
    player.wallHurt = 1;
    player.xVel = 6;
    scene.run(2);
    EXPECT_EQ(player.xVel, -3);
    scene.run(30);
    EXPECT_EQ(global.plife, 3);
}

TEST(Hazards, ARockHurtsOnlyWhenFastAndNotCaught) {
    struct Case {
        double speed;
        bool mitt;
        int life;
    };
    for (const Case& c : {Case{4, false, 4}, {5, false, 2}, {5, true, 4}}) {
        Scene scene{CAVE};
        global.hasMitt = c.mitt;
        send<oRock>(c.speed);
        scene.run();
        EXPECT_EQ(global.plife, c.life);
        EXPECT_EQ(scene.player().holding<oRock>() != nullptr, c.mitt);
    }
}

TEST(Hazards, EachCountsOneDeathInItsOwnRow) {
    struct Case {
        void (*arrange)();
        // Bound before the scenes are built, so it must refer to the counter itself. A copy would
        // never see the death.
        const int& row;
    };
    const Case cases[] = {
        {[] { send<oArrow>(5); }, global.miscDeaths[DeathBy::ArrowTrap]},
        {[] { send<oLaser>(0); }, global.enemyDeaths[DeathBy::Ufo]},
        {[] { send<oPsychicWave>(0); }, global.enemyDeaths[DeathBy::AlienBoss]},
        {[] { spawn<oExplosion>(88, 36); }, global.miscDeaths[DeathBy::Explosion]},
        {[] { spawn<oBlock>(80, 32); }, global.miscDeaths[DeathBy::Crushing]},
        {[] { spawn<oLava>(80, 32); }, global.miscDeaths[DeathBy::Lava]},
        {[] { thePlayer()->y = room().height + 17; }, global.miscDeaths[DeathBy::Pit]},
    };
    for (const Case& c : cases) {
        Scene scene{CAVE};
        global.plife = 1;
        c.arrange();
        scene.run(10);
        EXPECT_TRUE(scene.player().dead) << &c - cases;
        EXPECT_EQ(c.row, 1) << &c - cases;
        EXPECT_EQ(deathsCounted(), 1) << &c - cases;
    }
}

TEST(Hazards, AFireThatGoesOnBurningCountsOnlyTheHitThatKills) {
    Scene scene{CAVE};
    global.plife = 25;
    spawn<oExplosion>(88, 36);
    scene.run(10);
    EXPECT_TRUE(scene.player().dead);
    EXPECT_EQ(global.miscDeaths[DeathBy::Explosion], 1);
    EXPECT_EQ(deathsCounted(), 1);
}

TEST(Hazards, SpikesSpareAWalkerAndKillAFaller) {
    Scene scene{CAVE};
    spawn<oSpikes>(96, 32);
    scene.hold(Key::Right, 7);
    scene.run(10);
    EXPECT_EQ(global.plife, 4);
    // A fall of 40 pixels does no harm by itself, so the death can only come from the spikes.
    scene.player().y -= 40;
    scene.run(12);
    EXPECT_EQ(global.miscDeaths[DeathBy::Spikes], 1);
}

TEST(Kapala, GivesALifeForNineDropsButNotToTheDead) {
    for (const bool alive : {true, false}) {
        Scene scene{CAVE};
        global.hasKapala = true;
        global.plife = alive ? 1 : 0;
        for (int i = 0; i < 9; ++i) spawn<oBlood>(88, 40).collectible = true;
        scene.run();
        EXPECT_EQ(global.plife, alive ? 2 : 0);
    }
}

TEST(Death, TheAnkhRevivesAtTheEntranceAndNeverAtTheExit) {
    // A level without an entrance has its top left corner inside the border, here on a brick.
    constexpr std::string_view NO_ENTRANCE = R"(
        |            |
        |            |
        | #E  @      |
        |############|)";
    // The entrance of CAVE is in column 9, with its middle at 9 * 16 + 8 = 152. Without an
    // entrance the player returns in column 1 of row 1, at 16 + 8 = 24 both ways.
    for (const auto& [map, revival] : {std::pair{CAVE, Point{152, 40}}, {NO_ENTRANCE, Point{24, 24}}}) {
        Scene scene{map};
        global.hasAnkh = true;
        spawn<oBlock>(80, 32);
        scene.run(3);
        const auto& player = scene.player();
        EXPECT_EQ((Point{player.x, player.y}), revival);
        EXPECT_TRUE(player.visible && player.active && global.drawHUD);
        EXPECT_FALSE(player.dead || global.hasAnkh);
        EXPECT_EQ(global.plife, 4);
    }
}

TEST(Death, TheAnkhBringsBackWhatTheGhostTookAndTheHudWithIt) {
    Scene scene{CAVE};
    global.hasAnkh = true;
    spawn<oGhost>(80, 32);
    scene.run(3);
    const auto& player = scene.player();
    EXPECT_EQ((Point{player.x, player.y}), (Point{152, 40}));
    EXPECT_TRUE(player.visible && global.drawHUD);
    EXPECT_EQ(global.plife, 4);
}

TEST(Death, TheAnkhDoesNotLowerThePlayerIntoTheFloorOfTheEntrance) {
    Scene scene{R"(
        |       |
        | @   I |
        |##  ###|
        |#######|)"};
    const auto& player = scene.player();
    global.hasAnkh = true;
    scene.press(Key::Down);
    scene.press(Key::Right);
    // Death comes in the middle of the lowering. If that movement went on after the revival, it
    // would pull the player below 24 at the entrance.
    ASSERT_TRUE(scene.runUntil([&] { return player.state == oPlayer1::DUCKTOHANG; }));
    scene.release(Key::Right);
    global.plife = 0;
    scene.run(20);
    EXPECT_EQ((Point{player.x, player.y}), (Point{88, 24}));
    EXPECT_EQ(global.plife, 4);
}

TEST(Death, RecordsAllTheMoneyAndTakesTwoPressesToLeave) {
    Scene scene{CAVE};
    collectMoney(1500);
    global.plife = 0;
    scene.run();
    EXPECT_EQ(readRecords().money, 1500);

    // By the frame after the first press the count shows the full sum, and only the second press
    // leaves the room.
    scene.tap(Key::Attack);
    scene.run();
    EXPECT_EQ(theGame()->moneyCount, 1500);
    scene.tap(Key::Attack);
    EXPECT_TRUE(isRoom(rHighscores));
    EXPECT_EQ(global.levelDeaths[0], 1);
}

}  // namespace umberlok
