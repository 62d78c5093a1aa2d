// Bombs, ropes, the mattock and the guns: what the player reshapes a level with.

#include "creatures/enemy.h"
#include "creatures/ice/barrier.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/creatures.h"
#include "support/scene.h"
#include "world/effects/explosion.h"
#include "world/effects/web.h"
#include "world/items/bomb.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"
#include "world/items/rope.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/traps/boulder.h"

namespace umberlok {
namespace {

// The floor is at y 48.
constexpr std::string_view QUARRY = R"(
    |                |
    |                |
    |               @|
    |################|
    |################|
    |################|)";

// Writes a row as the maps do, '#' for solid, by testing the top left corner of each cell from
// column 0 on, so the result compares directly with a map row.
std::string rowOfCells(int row, int columns) {
    std::string cells;
    for (int column = 0; column < columns; ++column) cells += solidAt(column * CELL, row * CELL) ? '#' : ' ';
    return cells;
}

// The 1000 hp outlast what the tests do to a dummy, so damage can be read as a plain difference.
oEnemy& spawnDummy(double x, double y) {
    auto& dummy = spawn<oEnemy>(x, y);
    dummy.picture = sBatHang;
    dummy.hp = 1000;
    return dummy;
}

}  // namespace

// The fuse takes 120 frames: nothing at 119, an explosion at 120. From x 56 it clears columns 2 to
// 4 (x 32 to 79) in rows 3 and 4 and leaves row 5 whole.
TEST(Bomb, DigsThreeCellsWideAndTwoDeepAfterFourSeconds) {
    Scene scene{QUARRY};
    spawn<oBomb>(56, 44).light();
    scene.run(119);
    EXPECT_FALSE(exists<oExplosion>());
    scene.run();
    EXPECT_TRUE(exists<oExplosion>());

    scene.run(20);
    EXPECT_EQ(rowOfCells(3, 7), "##   ##");
    EXPECT_EQ(rowOfCells(4, 7), "##   ##");
    EXPECT_EQ(rowOfCells(5, 7), "#######");
}

TEST(Bomb, SetsOffItsNeighbour) {
    Scene scene{QUARRY};
    spawn<oBomb>(56, 44).lightShortFuse(1);
    // Left unlit, so only the first blast, 16 pixels away, can set it off.
    spawn<oBomb>(72, 44);
    scene.run(20);
    EXPECT_FALSE(exists<oBomb>());
    EXPECT_EQ(scene.timesHeard(sndExplosion), 2);
}

TEST(Bomb, AlarmsTheShopkeeperOnlyWhenThePlayerLitItInHisShopAndNearHim) {
    enum Fuse { UNLIT, LIT, SHORT };
    // The keeper is at x 150. A bomb at 10 is too far from him. One at 200 is as near as the one
    // at 100, 50 pixels, so distance is not what spares it: it lies outside the shop. SHORT burns
    // too, but a fuse lit by lightShortFuse is not blamed on the player.
    const struct {
        Fuse fuse;
        double x;
        bool angers;
    } cases[] = {
        {LIT, 100, true}, {UNLIT, 100, false}, {SHORT, 100, false}, {LIT, 10, false}, {LIT, 200, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "fuse " << each.fuse << " at " << each.x);
        Scene scene{QUARRY};
        global.roomPath[0][0] = ROOM_SHOP_RIGHT;
        const auto& keeper = spawn<oShopkeeper>(150, 32);
        auto& bomb = spawn<oBomb>(each.x, 44);
        if (each.fuse == LIT) bomb.light();
        if (each.fuse == SHORT) bomb.lightShortFuse(40);
        scene.run(2);
        EXPECT_EQ(keeper.angered, each.angers);
    }
}

TEST(Bomb, WithPasteRidesACreatureWithoutHurtingItAndDropsOffWhenItDies) {
    Scene scene{QUARRY};
    oEnemy& host = spawnDummy(64, 8);
    auto& bomb = spawn<oBomb>(60, 16);
    bomb.sticky = true;
    bomb.xVel = 8;
    scene.run(5);
    ASSERT_EQ(bomb.enemyID, &host);
    EXPECT_EQ(host.hp, 1000);

    const double before = bomb.x;
    host.x += 40;
    scene.run();
    EXPECT_EQ(bomb.x, before + 40);

    host.destroy();
    // With its host gone the bomb drops and comes to rest at y 44, 4 pixels above the floor's top
    // at 48.
    scene.run(60);
    EXPECT_EQ(bomb.y, 44);
}

TEST(Bomb, WithPasteSticksToACeiling) {
    Scene scene{R"(
        |####|
        |    |
        |    |)"};
    auto& bomb = spawn<oBomb>(32, 40);
    bomb.sticky = true;
    bomb.light();
    bomb.yVel = -9;
    // This is half the fuse of 120 frames, so the bomb is still there. It hangs at y 20, 4 below
    // the ceiling's underside at 16.
    scene.run(60);
    EXPECT_EQ(bomb.y, 20);
}

TEST(Explosion, ActsOnAllThatItCovers) {
    Scene scene{QUARRY};
    const oEnemy& victim = spawnDummy(58, 24);
    oEnemy& immune = spawnDummy(40, 24);
    immune.invincible = true;
    const auto& rock = spawn<oRock>(52, 30);
    spawn<oSkull>(56, 32);
    spawn<oWeb>(48, 32);
    findAt<oSolid>(56, 48)->invincible = true;

    spawn<oExplosion>(56, 36);
    scene.run(3);
    // The blast hurts in each of these 3 frames, 30 a time, leaving 910. It pushes away from x 56:
    // the victim at 58 goes right, the rock at 52 left.
    EXPECT_EQ(victim.hp, 1000 - 3 * 30);
    EXPECT_GE(victim.xVel, 4);
    EXPECT_EQ(immune.hp, 1000);
    EXPECT_LT(rock.xVel, 0);
    EXPECT_FALSE(exists<oSkull>());
    EXPECT_FALSE(exists<oWeb>());

    scene.run(10);
    EXPECT_TRUE(solidAt(56, 48));
    EXPECT_FALSE(exists<oExplosion>());
}

TEST(Explosion, ShattersABoulder) {
    Scene scene{QUARRY};
    spawn<oBoulder>(56, 16);
    spawn<oExplosion>(56, 16);
    scene.run();
    EXPECT_FALSE(exists<oBoulder>());
}

TEST(Explosion, TakesTheBarrierAwayWithItsEmitter) {
    Scene scene{R"(
        |########|
        |        |
        |        |
        |        |
        |########|)"};
    // Keeps the walls out of it: the emitter has to fall to the blast itself and not to the loss
    // of the ceiling above it.
    for (oBrick& brick : all<oBrick>()) brick.invincible = true;
    spawn<oBarrierEmitter>(48, 16);
    ASSERT_TRUE(exists<oBarrier>());
    spawn<oExplosion>(56, 30);
    scene.run(3);
    EXPECT_FALSE(exists<oBarrierEmitter>() || exists<oBarrier>());
}

TEST(Rope, ThrownUpHangsInTheThrowersColumnDownToTheFloor) {
    Scene scene{R"(
        |#####|
        |     |
        |     |
        |     |
        |  @  |
        |#####|)"};
    scene.run(2);
    scene.tap(Key::Rope);
    scene.run(30);
    const auto& top = scene.only<oRopeTop>();
    EXPECT_EQ((Point{top.x, top.y}), (Point{40, 16}));
    // Pieces are 8 pixels long. From the top at y 16 to the floor at y 80 there is room for 8, of
    // which oRopeTop takes one.
    EXPECT_EQ(count<oRope>(), 7);
    EXPECT_FALSE(exists<oRopeThrow>());

    scene.hold(Key::Up, 15);
    EXPECT_EQ(scene.player().state, oPlayer1::CLIMBING);
}

TEST(Rope, UnrollsEightCellsAtMostEvenOutOfSight) {
    Scene scene{QUARRY};
    // x 1000 is far to the right of the map, with no floor to stop the rope, so the limit shows: 8
    // cells of 16 pixels are 16 pieces.
    spawn<oRopeThrow>(1000, 0).unroll();
    scene.run(30);
    EXPECT_EQ(count<oRope>(), 16);
}

TEST(Rope, BurnsAwayFromTheLavaUpward) {
    Scene scene{R"(
        |   |
        |   |
        |   |
        |#~#|
        |###|)"};
    spawn<oRopeThrow>(24, 0).unroll();
    scene.run(15);
    EXPECT_TRUE(findAt<oRope>(24, 8));
    scene.run(100);
    EXPECT_FALSE(exists<oRope>());
    EXPECT_FALSE(exists<oRopeBurn>());
}

TEST(Mattock, DigsOneBlockASwingUntilItBreaks) {
    Scene scene{R"(
        | @#|
        |###|)"};
    scene.player().scrHoldItem("Mattock");
    scene.hold(Key::Right, 10);
    int swings = 0;
    // The count caps the loop, so a mattock that did not break would fail the checks below and not
    // hang the test.
    while (exists<oMattock>() && ++swings < 200) {
        scene.tap(Key::Attack);
        scene.run(30);
        ASSERT_EQ(rowOfCells(0, 3), "   ");
        ASSERT_EQ(rowOfCells(1, 3), "###");
        // Puts back the block just dug, in the floor's own kind, so that the next swing has one to
        // hit.
        spawn(findAt<oSolid>(0, 16)->kind(), 32, 0);
    }
    EXPECT_TRUE(exists<oMattockHead>());
    EXPECT_FALSE(scene.player().holdItem);
    EXPECT_EQ(scene.player().pickupItemType, "");
}

TEST(Guns, NeverHurtTheirShooter) {
    for (const auto& [gun, report] :
         {std::pair{"Pistol", sndShotgun}, {"Shotgun", sndShotgun}, {"Sceptre", sndPsychic}, {"Bow", sndArrowTrap}}) {
        for (const int way : {Key::Left, Key::Right}) {
            SCOPED_TRACE(gun + std::string(way == Key::Left ? " to the left" : " to the right"));
            Scene scene{R"(
                |#                            #|
                |#                            #|
                |#                            #|
                |#             @              #|
                |##############################|)"};
            scene.player().scrHoldItem(gun);
            global.arrows = 20;
            const auto fire = [&scene] {
                scene.hold(Key::Attack, 2);
                scene.run(2);
            };
            // Standing, then running and jumping all the way up to the wall.
            scene.tap(way);
            fire();
            scene.press(Key::Run);
            scene.press(way);
            // Run and the direction stay pressed throughout. A shot comes 45 frames after the
            // last, 41 + 2 + 2, or 48 with a jump before it, as for shots 1, 3 and 5. With the
            // standing shot that makes 7.
            for (int shot = 0; shot < 6; ++shot) {
                scene.run(41);
                if (shot % 2 == 1) scene.hold(Key::Jump, 3);
                fire();
            }
            scene.run(30);
            EXPECT_EQ(scene.timesHeard(report), 7);
            EXPECT_EQ(global.plife, 4);
        }
    }
}

}  // namespace umberlok
