/*
 * Plays the Olmec fight in a whole Game at level 16, from the waking scene to the boss's end in
 * the lava or the player's death under it. The fight tests first wait until the player becomes
 * active, since the opening scene holds the player still. The flake test alone uses a bare Scene
 * and replays the random draws.
 */
#include "creatures/bosses/olmec.h"
#include "creatures/bosses/olmec_intro.h"
#include "creatures/cave/caveman.h"
#include "creatures/temple/hawkman.h"
#include "pictures/creatures.h"
#include "support/boss.h"
#include "support/draws.h"
#include "support/scene.h"
#include "world/doors.h"
#include "world/terrain/blocks.h"

namespace umberlok {

TEST(FinalBoss, WakesBeforeItsWorshippersAndThenLetsThePlayerMove) {
    Game game;
    game.session.startLevel(16);
    const auto& boss = game.only<oOlmec>();
    // Counted before the scene plays, because later the same number of oCaveman must be present.
    const int worshippers = count<oCavemanWorship>();
    ASSERT_TRUE(game.runUntil([&] { return boss.status == oOlmec::START2; }));
    EXPECT_EQ(view().x, 176);

    game.run(100);
    EXPECT_TRUE(game.only<oHawkman>().isDown());
    game.run(170);
    EXPECT_EQ(count<oCaveman>(), worshippers);
    EXPECT_FALSE(game.player().active);
    EXPECT_EQ(game.timesHeard(musBoss), 0);

    ASSERT_TRUE(game.runUntil([&] { return game.player().active; }));
    // The boss ends one cell lower than 496, the view is back at the left edge, and the music has
    // started once.
    EXPECT_EQ(boss.y, 496 + CELL);
    EXPECT_EQ(view().x, 0);
    EXPECT_TRUE(exists<oCaveman>());
    EXPECT_EQ(game.timesHeard(musBoss), 1);
}

TEST(FinalBoss, ARockFlakeDrawsItsOwnSpeedBeforeItsLook) {
    Scene scene{"|   |"};
    for (int flake = 0; flake < 6; ++flake) {
        Draws draws;
        // Draws has to take its numbers in the order the flake does. The first one gets its own
        // statement because C++ does not fix which operand of a minus is evaluated first. Draws of
        // 3 and 1 give an xVel of 2.
        const double first = draws.random(4);
        const double xVel = first - draws.random(4);
        const double yVel = -1 - draws.random(2);
        const Picture look = std::array{sOlmecDebris2, sOlmecDebris3, sOlmecDebris}[draws.rand(0, 2)];
        const auto& debris = spawn<oOlmecDebris>(24, 8);
        EXPECT_TRUE(draws.keptPace());
        EXPECT_EQ(debris.xVel, xVel);
        EXPECT_EQ(debris.yVel, yVel);
        EXPECT_EQ(debris.picture, look);
    }
}

TEST(FinalBoss, SinksByItsOwnSlamsAndOpensTheExit) {
    for (const bool besideTheWall : {false, true}) {
        SCOPED_TRACE(besideTheWall);
        Game game;
        game.session.startLevel(16);
        const Ref<oOlmec> boss = &game.only<oOlmec>();
        ASSERT_TRUE(game.runUntil([&] { return game.player().active; }));
        if (besideTheWall) {
            // This second pass starts the boss at the left edge, to show that it can sink there
            // too.
            boss->x = 15;
            boss->y = 496;
        }
        ASSERT_TRUE(lureBossIntoLava(game));

        game.run(2);
        EXPECT_EQ(global.enemyKills[KillOf::Olmec], 1);
        EXPECT_EQ(count<oXEnd>(), 1);
        EXPECT_FALSE(exists<oEntrance>());
        EXPECT_TRUE(findAt<oSolid>(640, 560)->invincible);
        EXPECT_TRUE(solidAt(0, 700));
    }
}

TEST(FinalBoss, CarriesARiderOnItsHeadHopAfterHop) {
    Game game;
    game.session.startLevel(16);
    const auto& boss = game.only<oOlmec>();
    oPlayer1& rider = game.player();
    ASSERT_TRUE(game.runUntil([&] { return rider.active; }));
    // Nothing may knock the rider off during the wait. The boss has to lie outside oEnemy for
    // this, as it goes on hopping.
    destroyAll<oEnemy>();
    rider.x = boss.x + 32;
    rider.y = boss.y - 8;
    const int hopsBefore = game.timesHeard(sndBigJump);

    // The condition is the failure: the rider must stay exactly 8 above the boss for all 900
    // steps. The hop count below shows that the boss did move meanwhile.
    EXPECT_FALSE(game.runUntil([&] { return rider.y != boss.y - 8; }, 900));
    EXPECT_GE(game.timesHeard(sndBigJump) - hopsBefore, 5);
}

TEST(FinalBoss, HopsToAPlayerWhoStandsStillAndCrushesThem) {
    Game game;
    game.session.startLevel(16);
    ASSERT_TRUE(game.runUntil([&] { return game.player().active; }));
    game.player().x = 480;
    ASSERT_TRUE(game.runUntil(
        [&] {
            // Cleared at each check, so that other enemies do not reach the player before the
            // boss.
            destroyAll<oEnemy>();
            return game.player().dead;
        },
        3000));
    EXPECT_EQ(global.enemyDeaths[DeathBy::Olmec], 1);
    game.run(200);
    EXPECT_FALSE(game.player().active);
}

}  // namespace umberlok
