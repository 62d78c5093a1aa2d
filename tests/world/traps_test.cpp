
/*
 * Sets off traps and shots and checks what they hit, when they act and where they come to rest.
 * Tests build a Scene, usually from HALL, spawn a trap at chosen pixels, move the player by keys
 * or by setting x, and run until something holds or a number of frames is up. Deaths are told
 * apart by counters in global, which killedBy reads, and shots are counted by their sounds. Inside
 * HALL x runs from 16 to 271, and the floor is at y 112.
 */
#include "creatures/cave/caveman.h"
#include "creatures/cave/ghost.h"
#include "creatures/damsel.h"
#include "support/scene.h"
#include "world/effects/psychic.h"
#include "world/effects/shots.h"
#include "world/effects/web.h"
#include "world/items/arrow.h"
#include "world/items/carried.h"
#include "world/terrain/blocks.h"
#include "world/traps/arrow_trap.h"
#include "world/traps/boulder.h"
#include "world/traps/crushers.h"
#include "world/traps/footing.h"
#include "world/traps/idol_trap.h"
#include "world/traps/spear_trap.h"

namespace umberlok {
namespace {

// The player stands at (136, 104).
constexpr std::string_view HALL = R"(
    |##################|
    |#                #|
    |#                #|
    |#                #|
    |#                #|
    |#                #|
    |#       @        #|
    |##################|)";

// False when the time runs out with the player alive, or when the death was booked under another
// cause. The count must be 0 beforehand.
bool killedBy(Scene& scene, DeathBy::Mishap cause) {
    return scene.runUntil([] { return global.plife < 1; }) && global.miscDeaths[cause] == 1;
}

}  // namespace

TEST(ArrowTrap, WatchesUpToTheNextWall) {
    struct Case {
        const KindInfo& kind;
        double x;
        int from, to;
    };
    // The zone starts beside the trap. In the open, a right trap at 16 watches 80 pixels, 32 to
    // 111, and a left one at 256 watches 96. Near a wall the zone ends on it: for the left trap at
    // 48 that is at 15, the wall's last pixel.
    for (const Case& each :
         {Case{kindOf<oArrowTrapRight>(), 16, 32, 111}, Case{kindOf<oArrowTrapLeft>(), 256, 159, 254},
          Case{kindOf<oArrowTrapRight>(), 256, 272, 287}, Case{kindOf<oArrowTrapLeft>(), 48, 15, 46}}) {
        Scene scene{HALL};
        spawn(each.kind, each.x, 32);
        scene.run();
        EXPECT_EQ(Game::only<oArrowTrapTest>().bounds(), (Rect{each.from, 32, each.to, 47})) << each.x;
    }
}

TEST(ArrowTrap, ShootsOnceAtWhatMovesAndCanKill) {
    Scene scene{HALL};
    scene.run(5);
    auto& trap = spawn<oArrowTrapRight>(80, 96);
    global.plife = 2;
    // The player is inside the zone but stands still, so no arrow comes until the tap of Left
    // moves him.
    scene.run(10);
    ASSERT_FALSE(exists<oArrow>());

    scene.tap(Key::Left);
    EXPECT_TRUE(killedBy(scene, DeathBy::ArrowTrap));
    // A trap that has fired has no arrow left to drop, unlike the unfired one in the next test.
    trap.destroy();
    EXPECT_EQ(scene.timesHeard(sndArrowTrap), 1);
    EXPECT_FALSE(exists<oArrow>());
}

TEST(ArrowTrap, BrokenUnfiredDropsItsArrowAndNeverShoots) {
    Scene scene{HALL};
    auto& trap = spawn<oArrowTrapRight>(80, 96);
    scene.run();
    trap.destroy();
    scene.hold(Key::Right, 5);
    EXPECT_EQ(count<oArrow>(), 1);
    EXPECT_EQ(scene.timesHeard(sndArrowTrap), 0);
    EXPECT_FALSE(exists<oArrowTrapTest>());
}

TEST(ArrowTrap, IsTakenAwayByAnEntranceCheckUnlessAWallComesFirst) {
    Scene scene{HALL};
    const Ref<oSolid> exposed = &spawn<oArrowTrapRight>(16, 32);
    const Ref<oSolid> wall = &spawn<oBlock>(224, 32);
    const Ref<oSolid> sheltered = &spawn<oArrowTrapLeft>(256, 32);
    // The check going left meets the trap at 16. The one going right meets the block at 224 before
    // the trap at 256, and both checks end.
    for (const Facing side : {LEFT, RIGHT}) spawn<oEntranceCheck>(128, 32).dir = side;
    scene.run(10);
    EXPECT_FALSE(exposed);
    EXPECT_TRUE(wall && sheltered);
    EXPECT_FALSE(exists<oEntranceCheck>());
}

TEST(ArrowRepeater, ShootsEveryFewSecondsWhileThePlayerLives) {
    for (const auto& [kind, heading] : {std::pair{&kindOf<oArrowRepeaterL>(), -1}, {&kindOf<oArrowRepeaterR>(), 1}}) {
        SCOPED_TRACE(kind->name);
        Scene scene{HALL};
        spawn(*kind, 128, 16);
        for (int shot = 0; shot < 2; ++shot) {
            // The shot falls between frame 100 and frame 201 of a round. Clearing the arrow makes
            // the next round wait for a fresh one, and the 300 frames at the end are longer than
            // the longest wait.
            scene.run(99);
            ASSERT_FALSE(exists<oArrow>());
            ASSERT_TRUE(scene.runUntil(exists<oArrow>, 102));
            EXPECT_EQ(Game::only<oArrow>().xVel, 8 * heading);
            destroyAll<oArrow>();
        }
        global.plife = 0;
        EXPECT_FALSE(scene.runUntil(exists<oArrow>, 300));
    }
}

TEST(ArrowTrap, WithoutASensorShootsOnceAtWhatMovesWithinEightCells) {
    Scene scene{HALL};
    scene.run(5);
    spawn<oTemp>(256, 96);
    // Moving at x 100 is 156 pixels from the trap, beyond 8 cells (128). Standing at 150 is near
    // enough, but still. Only moving while near sets it off.
    scene.player().x = 100;
    scene.hold(Key::Left, 3);
    scene.run(20);
    scene.player().x = 150;
    scene.run(5);
    ASSERT_FALSE(exists<oArrow>());

    scene.press(Key::Right);
    ASSERT_TRUE(scene.runUntil(exists<oArrow>, 3));
    EXPECT_EQ(Game::only<oArrow>().xVel, -8);
    scene.run(20);
    EXPECT_EQ(scene.timesHeard(sndArrowTrap), 1);
}

TEST(SpearTrap, ThrustsLeftFirstAndCanKill) {
    Scene scene{HALL};
    spawn<oSpearTrapBottom>(144, 96);
    // Something lies on the right as well, so spears at 144 - 16 = 128 show that the left side
    // goes first.
    spawn<oRock>(180, 106);
    scene.run();
    EXPECT_EQ(count<oSpearsLeft>(), 1);
    EXPECT_EQ(Game::only<oSpearsLeft>().x, 128);
    EXPECT_TRUE(killedBy(scene, DeathBy::SpearTrap));
}

TEST(Spikes, KillAFallingPlayer) {
    Scene scene{R"(
        | @ |
        |   |
        |   |
        | ^ |
        |###|)"};
    EXPECT_TRUE(killedBy(scene, DeathBy::Spikes));
}

TEST(SmashTrap, ChargesKillsAndBacksOffTheWall) {
    Scene scene{HALL};
    const auto& trap = spawn<oSmashTrap>(208, 96);
    EXPECT_TRUE(killedBy(scene, DeathBy::SmashTrap));
    EXPECT_EQ(trap.dir, oSmashTrap::GOES_LEFT);
    ASSERT_TRUE(scene.runUntil([&] { return trap.status == oSmashTrap::IDLE; }));
    // The wall's face is at x 16, so the trap rests about a pixel off it.
    EXPECT_NEAR(trap.x, 17, 2);
}

TEST(ThwompTrap, DropsRestsAndClimbsBack) {
    Scene scene{HALL};
    const auto& trap = spawn<oThwompTrap>(143, 16);
    scene.run();
    // One frame with the player below sets the trap off; he is then moved away so that it drops to
    // the floor undisturbed.
    scene.player().x = 40;
    ASSERT_TRUE(scene.runUntil([&] { return trap.status == oThwompTrap::RETURN; }));
    EXPECT_EQ(trap.y, 95);
    ASSERT_TRUE(scene.runUntil([&] { return trap.status == oThwompTrap::IDLE; }));
    EXPECT_EQ(trap.y, 16);
}

TEST(IdolTrap, InTheCaveABoulderRunsThePlayerDown) {
    Scene scene{HALL};
    spawn<oGiantTikiHead>(64, 44);
    springIdolTrap(scene.player());
    scene.run(99);
    ASSERT_FALSE(exists<oBoulder>());
    EXPECT_TRUE(killedBy(scene, DeathBy::Crushing));
}

TEST(IdolTrap, InTheJungleTheFloorNearbyCrumbles) {
    Scene scene{HALL};
    global.levelType = LEVEL_LUSH;
    global.cemetary = true;
    spawn<oTrapBlock>(160, 96).deathTimer = 8;
    spawn<oTrapBlock>(240, 96);
    springIdolTrap(scene.player());
    EXPECT_TRUE(exists<oGhost>());
    // The near block lasts the 8 frames of its deathTimer and goes in the ninth; the one at x 240,
    // 104 pixels from the player, stays.
    scene.run(8);
    EXPECT_EQ(count<oTrapBlock>(), 2);
    scene.run();
    EXPECT_EQ(Game::only<oTrapBlock>().x, 240);
}

TEST(IdolTrap, InTheTempleTheDoorFallsAndTheCeilingKills) {
    Scene scene{HALL};
    global.levelType = LEVEL_TEMPLE;
    spawn<oCeilingTrap>(128, 16);
    const auto& door = spawn<oDoor>(64, 48);
    spawn<oTempleFake>(64, 48);
    spawn<oTempleFake>(64, 64);
    scene.run(5);
    ASSERT_FALSE(exists<oTemple>());

    springIdolTrap(scene.player());
    EXPECT_TRUE(killedBy(scene, DeathBy::CeilingTrap));
    EXPECT_EQ(door.status, oDoor::WAIT);
    // Both oTempleFake pieces have become oTemple; neither did in the 5 frames before the idol
    // trap was sprung.
    EXPECT_EQ(count<oTemple>(), 2);
}

TEST(Boulder, PloughsThroughRockAndReboundsFromAnInvincibleWall) {
    Scene scene{R"(
        |       #  #    |
        |       #  #  @ |
        |###############|)"};
    // Takes in the two bricks of the second wall, at x 160. Those of the first, at x 112, give way
    // with one crunch each.
    for (oBrick& brick : allIn<oBrick>(160, 0, 160, 16)) brick.invincible = true;
    const auto& boulder = spawn<oBoulder>(64, 16);
    ASSERT_TRUE(scene.runUntil([&] { return boulder.xVel < 0; }, 60));
    EXPECT_EQ(scene.timesHeard(sndCrunch), 2);
    scene.run(10);
    EXPECT_LT(boulder.x, 140);
}

TEST(FallingPlatform, FallsAfterTwentyFramesAndShatters) {
    Scene scene{R"(
        | @ |
        |   |
        |   |
        |###|)"};
    const auto& platform = spawn<oDarkFall>(16, 16);
    scene.run(20);
    EXPECT_EQ(platform.y, 16);
    scene.run(12);
    EXPECT_FALSE(exists<oDarkFall>());
    EXPECT_EQ(scene.timesHeard(sndBreak), 1);
}

TEST(Spring, ThrowsThePlayerAndItems) {
    Scene scene{HALL};
    scene.run(5);
    spawn<oSpringTrap>(128, 96);
    spawn<oSpringTrap>(192, 96);
    const auto& rock = spawn<oRock>(200, 106);
    scene.run();
    EXPECT_EQ(scene.player().yVel, -16);
    EXPECT_EQ(rock.yVel, -8);
}

TEST(Shots, AShopkeepersPelletSparesCreaturesButNotThePlayer) {
    Scene scene{HALL};
    auto& caveman = spawn<oCaveman>(64, 96);
    caveman.hp = 10;
    // The hit is booked even with invincible at 100. In 12 frames of 8 pixels the pellet can go
    // from x 56 past the caveman to the player at 136.
    scene.player().invincible = 100;
    auto& pellet = spawn<oBullet>(56, 104);
    pellet.xVel = 8;
    pellet.safe = true;
    scene.run(12);
    EXPECT_EQ(caveman.hp, 10);
    EXPECT_EQ(global.enemyDeaths[DeathBy::Shopkeeper], 1);

    spawn<oBullet>(caveman.x, 104).xVel = 8;
    scene.run();
    EXPECT_EQ(caveman.hp, 6);
    EXPECT_EQ(caveman.status, oEnemy::STUNNED);
}

TEST(Shots, EndOnLeavingTheRoom) {
    Scene scene{"| |"};
    spawn<oBullet>(100, 100).xVel = 8;
    spawn<oFly>(100, 100).xVel = -4;
    spawn<oLaser>(100, 200);
    scene.run(60);
    EXPECT_EQ(count<Shot>() + count<oLaser>() + count<Wisp>(), 0);
}

TEST(Shots, ALaserCutsAWebAndBreaksOneBlock) {
    Scene scene{HALL};
    const int bricks = count<oBrick>();
    spawn<oWeb>(48, 80);
    spawn<oLaser>(56, 70);
    scene.run(40);
    EXPECT_FALSE(exists<oWeb>() || exists<oLaser>());
    EXPECT_EQ(count<oBrick>(), bricks - 1);
}

TEST(PsychicWave, FromTheSceptreTurnsBackForAVictim) {
    Scene scene{HALL};
    const auto& damsel = spawn<oDamsel>(40, 104);
    // Sent to the right while the damsel is on the left, so it can reach her only by turning
    // round.
    spawn<oPsychicWaveP>(60, 60).xVel = 6;
    EXPECT_TRUE(scene.runUntil([&] { return damsel.hp < 4; }, 80));
}

TEST(YellowBall, HatchesOneCreatureWhereItLands) {
    Scene scene{HALL};
    spawn<oYellowBall>(60, 80);
    ASSERT_TRUE(scene.runUntil([] { return !exists<oYellowBall>(); }));
    EXPECT_EQ(count<oEnemy>(), 1);
}

TEST(Web, FromABallSlowsAnItemAndFadesAway) {
    Scene scene{HALL};
    spawn<oWebBall>(60, 80);
    ASSERT_TRUE(scene.runUntil([] { return exists<oWeb>(); }));
    const auto& web = Game::only<oWeb>();
    auto& rock = spawn<oRock>(web.x + 8, web.y + 2);
    rock.xVel = 3;
    scene.run();
    EXPECT_EQ(rock.xVel, 0);

    // Counting the frame before, the web lasts through 541 frames and is gone by 556.
    scene.run(540);
    EXPECT_TRUE(exists<oWeb>());
    scene.run(15);
    EXPECT_FALSE(exists<oWeb>());
}

}  // namespace umberlok
