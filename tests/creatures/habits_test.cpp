/*
 * Puts creatures into small maps, often straight into a chosen status, and checks the habits that
 * set them apart: how they move, feed, drown, let go of the hand, or die without counting as
 * kills. Most tests spawn a creature, step the Scene until something shows, and then read the
 * creature or the tallies in global. putInHand and handIsEmpty set up and check carrying without
 * going through the pickup keys.
 */
#include <set>

#include "creatures/cave/caveman.h"
#include "creatures/cave/ghost.h"
#include "creatures/cave/giant_spider.h"
#include "creatures/cave/scarab.h"
#include "creatures/cave/skeleton.h"
#include "creatures/cave/snake.h"
#include "creatures/cave/spider.h"
#include "creatures/ice/alien.h"
#include "creatures/ice/alien_boss.h"
#include "creatures/ice/barrier.h"
#include "creatures/ice/ufo.h"
#include "creatures/lush/frog.h"
#include "creatures/lush/man_trap.h"
#include "creatures/lush/mega_mouth.h"
#include "creatures/lush/monkey.h"
#include "creatures/lush/vampire.h"
#include "creatures/lush/zombie.h"
#include "creatures/shop/shopkeeper.h"
#include "pictures/creatures.h"
#include "support/draws.h"
#include "support/scene.h"
#include "world/effects/particles.h"
#include "world/effects/web.h"
#include "world/items/arrow.h"
#include "world/items/carried.h"
#include "world/terrain/liquids.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// The player stands at (104, 56).
constexpr std::string_view HALL = R"(
    |##############|
    |#            #|
    |#            #|
    |#     @      #|
    |##############|)";

// The player is walled off from a pool.
constexpr std::string_view POOLSIDE = R"(
    |#@#            #|
    |###wwwwwwwwwwww#|
    |###wwwwwwwwwwww#|
    |###wwwwwwwwwwww#|
    |################|)";

// Carrying is recorded in three places, on the load and on the player, and they must agree.
// Setting just one would leave a state that handIsEmpty could not judge.
void putInHand(Scene& scene, Carryable& load) {
    load.held = true;
    scene.player().holdItem = &load;
    scene.player().pickupItemType = load.type;
}

bool handIsEmpty(const Scene& scene) {
    return !scene.player().holdItem && scene.player().pickupItemType.empty();
}

TEST(Creature, LeavesTheHandWhenWokenOrDestroyed) {
    Scene scene{HALL};
    auto& vampire = spawn<oVampire>(96, 48);
    vampire.stun();
    putInHand(scene, vampire);
    scene.run(5);
    ASSERT_TRUE(vampire.held);
    // Waking it by hand must free the player within one step. The second half expects more of
    // destroy(): the hand is empty on return, with no step in between.
    vampire.status = oVampire::IDLE;
    scene.run();
    EXPECT_TRUE(handIsEmpty(scene));

    putInHand(scene, vampire);
    vampire.destroy();
    EXPECT_TRUE(handIsEmpty(scene));
}

TEST(Creature, ThatCannotLieStunnedShakesItOffButACorpseStaysDead) {
    Scene scene{HALL};
    auto& snake = spawn<oSnake>(96, 48);
    auto& boss = spawn<oAlienBoss>(160, 32);
    auto& ghost = spawn<oGhost>(200, 16);
    // At 0 hp the boss dies during the steps below, so the STUNNED written over its status later
    // lands on a corpse.
    boss.hp = 0;
    scene.player().invincible = 99;
    scene.hold(Key::Down, 3);

    // The snake may have moved during the crouch, so it is put back within the player's reach. The
    // pickup keys would then take it if it still counted as stunned.
    snake.x = 96;
    snake.status = boss.status = ghost.status = oEnemy::STUNNED;
    scene.hold({Key::Down, Key::Attack}, 1);
    EXPECT_FALSE(snake.isDown());
    EXPECT_TRUE(handIsEmpty(scene));
    EXPECT_EQ(ghost.status, oGhost::ATTACK);
    EXPECT_EQ(boss.status, oEnemy::DEAD);
    // Its status was overwritten after death, yet the boss must not be counted twice.
    EXPECT_EQ(global.alienbosses, 1);
}

// Column 3 holds spikes, column 5 lava and column 7 water. The x values pick the shaft: 48 / 16 =
// 3, 80 / 16 = 5, 112 / 16 = 7. The spider starts in the water itself.
TEST(Creature, KilledByTheLevelIsNobodysKill) {
    Scene scene{R"(
        |#@# # # #|
        |### # # #|
        |###^#~#w#|
        |#########|)"};
    spawn<oSnake>(48, 0);
    spawn<oZombie>(80, 0);
    spawn<oSpider>(112, 32);
    ASSERT_TRUE(scene.runUntil([] { return !exists<oEnemy>(); }, 60));
    EXPECT_EQ(global.kills, 0);
}

TEST(Spider, ThatDrownsWithAPounceAtHandDrownsOnceAndIsGone) {
    Scene scene{POOLSIDE};
    auto& spider = spawn<oSpider>(112, 32);
    // The pounce comes due after 5 steps, well within the 30 below, and must not keep the drowned
    // spider around.
    spider.alarm[oSpider::POUNCES] = 5;
    scene.run();
    ASSERT_EQ(spider.status, oSpider::DROWNED);
    scene.run(30);
    EXPECT_FALSE(exists<oSpider>());
}

TEST(Creature, AStompGrowsWithTheFallAndWithSpikeShoes) {
    struct Case {
        int fallTimer;
        bool shoes;
        int damage;
    };
    // The damage changes between a fallTimer of 15 and 16. From 10 hp the three cases leave 9, 8
    // and 4, with the same bounce of -7.
    for (const Case& each : {Case{15, false, 1}, Case{16, false, 2}, Case{16, true, 6}}) {
        Scene scene{HALL};
        auto& spider = spawn<oGiantSpider>(88, 48);
        global.hasSpikeShoes = each.shoes;
        scene.player().state = oPlayer1::FALLING;
        scene.player().fallTimer = each.fallTimer;
        scene.player().yVel = 5;
        // Called directly, so that no step alters the speed and timer just set.
        spider.touchPlayer(scene.player());
        EXPECT_EQ(spider.hp, 10 - each.damage);
        EXPECT_EQ(scene.player().yVel, -7);
    }
}

TEST(Creature, ASnakeKeepsToItsLedgeAndASkeletonWalksOff) {
    Scene scene{R"(
        |#@#     #|
        |### ### #|
        |###     #|
        |#########|)"};
    const auto& snake = spawn<oSnake>(80, 0);
    const auto& skeleton = spawn<oSkeleton>(80, 0);
    scene.run(300);
    // The ledge is in row 1, so y 0 means still on top of it. The skeleton has gone over the edge
    // to the floor two cells below, at y 32.
    EXPECT_EQ(snake.y, 0);
    EXPECT_EQ(skeleton.y, 32);
}

TEST(Ghost, ComesInFromOutsideTurnsOnceAndEmptiesTheHand) {
    Scene scene{R"(
        |            @       |
        |####################|)"};
    putInHand(scene, spawn<oRock>(200, 8));
    // The second call must not add another ghost.
    summonGhost();
    summonGhost();
    ASSERT_EQ(count<oGhost>(), 1);
    const auto& ghost = scene.only<oGhost>();
    ASSERT_GT(ghost.x, room().width);

    scene.run(20);
    // The ghost has 20 steps to face the player; after that the wait must run out, as any further
    // turn would end it early.
    EXPECT_FALSE(scene.runUntil([&] { return ghost.picture != sGhostLeft; }, 60));
    ASSERT_TRUE(scene.runUntil([] { return global.plife < 1; }));
    EXPECT_TRUE(handIsEmpty(scene));
    EXPECT_TRUE(scene.runUntil([] { return !exists<oGhost>(); }));
}

// With plife at 0 from the start, being taken hides the player but must leave the whole death
// table at zero.
TEST(Creature, ThatTakesADeadPlayerCountsNoDeath) {
    for (const KindInfo* kind : {&kindOf<oGhost>(), &kindOf<oManTrap>()}) {
        Scene scene{HALL};
        global.plife = 0;
        spawn(*kind, 96, 48);
        ASSERT_TRUE(scene.runUntil([&] { return !scene.player().visible; }, 10));
        EXPECT_EQ(global.enemyDeaths, decltype(global.enemyDeaths){});
    }
}

TEST(Scarab, FleesAndIsWorthMoreInLaterAreas) {
    Scene scene{HALL};
    global.levelType = LEVEL_LUSH;
    auto& scarab = spawn<oScarab>(120, 40);
    ASSERT_TRUE(scene.runUntil([&] { return scarab.x > 128; }, 40));

    // Put back into the player's cell, it is collected in one step. The sum of money and collect
    // holds whether or not the amount has been paid in yet.
    scarab.x = 96;
    scene.run();
    EXPECT_EQ(global.money + global.collect, 8000);
    EXPECT_EQ(global.scarabs, 1);
    EXPECT_EQ(global.kills, 0);
}

TEST(GiantSpider, DropsWhenHurtAndSpitsWebs) {
    Scene scene{HALL};
    // Outlasts the 1500 steps allowed for the web, so the player is not hurt meanwhile.
    scene.player().invincible = 9999;
    spawn<oGiantSpiderHang>(160, 16).hp = 7;
    scene.run();
    // The walking spider takes over the wounded hp instead of starting at its full 10.
    EXPECT_EQ(scene.only<oGiantSpider>().hp, 7);
    EXPECT_TRUE(scene.runUntil([] { return exists<oWebBall>(); }, 1500));
}

TEST(FireFrog, IsPutOutByWater) {
    Scene scene{POOLSIDE};
    spawn<oFireFrog>(128, 0);
    ASSERT_TRUE(scene.runUntil([] { return exists<oFrog>(); }));
    // Together with the wait above, this shows a replacement: a plain frog is there and the
    // burning one is gone.
    EXPECT_FALSE(exists<oFireFrog>());
}

TEST(Vampire, FliesToAPlayerAboveAndDrinksBlood) {
    // The player stands on a pillar in the middle, out of reach from the floor, so the vampire has
    // to take its bat shape.
    Scene scene{R"(
        |#   @   #|
        |#   #   #|
        |#       #|
        |#       #|
        |#########|)"};
    const auto& vampire = spawn<oVampire>(16, 48);
    ASSERT_TRUE(scene.runUntil([&] { return vampire.picture == sVampireBatLeft; }));
    spawn<oBlood>(vampire.x + 8, vampire.y + 8);
    scene.run();
    EXPECT_EQ(vampire.hp, 7);
    EXPECT_FALSE(exists<oBlood>());
}

TEST(Piranha, EatsASwimmingCavemanAndDriesToABone) {
    Scene scene{POOLSIDE};
    const auto& caveman = spawn<oCaveman>(96, 48);
    spawn<oPiranha>(200, 36);
    ASSERT_TRUE(scene.runUntil([&] { return caveman.hp < 3; }));
    EXPECT_EQ(caveman.status, oCaveman::ATTACK);

    // Without water the piranha turns to bone in one step, which must not enter its tally.
    destroyAll<oWaterSwim>();
    scene.run();
    EXPECT_TRUE(exists<oFishBone>());
    EXPECT_EQ(global.piranhas, 0);
}

TEST(MegaMouth, TurnsAtBothEndsOfItsLakeAndSuffocatesWithoutIt) {
    Scene scene{POOLSIDE};
    const auto& fish = spawn<oJaws>(128, 24);
    ASSERT_TRUE(scene.runUntil([&] { return fish.picture == sJawsRight; }));
    ASSERT_TRUE(scene.runUntil([&] { return fish.picture == sJawsLeft; }));
    // The pool runs from x 48 to 240. The fish's x has to lie between 160 and 176 when it turns
    // back from the right end.
    EXPECT_GT(fish.x, 160);
    EXPECT_LE(fish.x, 176);

    destroyAll<oWaterSwim>();
    // It lasts 39 steps without water and dies on the 40th, so the tally is read on both sides of
    // that step.
    scene.run(39);
    EXPECT_EQ(global.megamouths, 0);
    scene.run();
    EXPECT_EQ(global.megamouths, 1);
}

TEST(ManTrap, SleepsOffAShopkeeperWhoThenBreaksOutUnarmed) {
    Scene scene{POOLSIDE};
    destroyAll<oWaterSwim>();
    const auto& plant = spawn<oManTrap>(128, 48);
    // Spawned on top of the plant, he is swallowed in the first step, and the plant then falls
    // into its stunned sleep. He must be out again by step 402 of that sleep, with the plant gone
    // and no kill counted.
    spawn<oShopkeeper>(128, 48);
    scene.run();
    EXPECT_FALSE(exists<oShopkeeper>());
    ASSERT_TRUE(scene.runUntil([&] { return plant.status == oEnemy::STUNNED; }));

    scene.run(400);
    ASSERT_TRUE(scene.runUntil([] { return exists<oShopkeeper>(); }, 2));
    EXPECT_FALSE(scene.only<oShopkeeper>().hasGun);
    EXPECT_FALSE(exists<oManTrap>());
    EXPECT_EQ(global.kills, 0);
}

TEST(Monkey, RobsWithoutHurtingAndHasATallyOfItsOwn) {
    Scene scene{HALL};
    global.levelType = LEVEL_LUSH;
    global.money = 1000;
    // With no bombs or rope to take, the monkey goes for the money: 1000 - 625 leaves 375, while
    // plife stays at 4.
    global.bombs = global.rope = 0;
    auto& monkey = spawn<oMonkey>(96, 48);
    ASSERT_TRUE(scene.runUntil([&] { return monkey.isClinging(); }));
    ASSERT_TRUE(scene.runUntil([] { return exists<oGoldNugget>(); }, 3000));
    EXPECT_EQ(global.money, 1000 - 625);
    EXPECT_EQ(global.plife, 4);

    monkey.hp = 0;
    scene.run();
    EXPECT_EQ(global.totalMonkeyKills, 1);
    EXPECT_EQ(global.monkeys, 1);
    EXPECT_EQ(global.kills, 1);
}

TEST(AlienPilot, OutlivesAnyWoundAndLandsOnItsFeet) {
    Scene scene{POOLSIDE};
    destroyAll<oWaterSwim>();
    // Even below zero hp the pilot must turn into an oAlien. It comes to rest at y 48, one cell
    // above the floor at 64.
    spawn<oAlienEject>(140, 50).hp = -5;
    ASSERT_TRUE(scene.runUntil([] { return exists<oAlien>(); }));
    scene.run(10);
    EXPECT_EQ(scene.only<oAlien>().y, 48);
}

TEST(UFO, SetsOffRightOnADrawOfNoughtAndLeftOnOne) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Scene scene{HALL, seed};
        // Made after the scene is seeded and before the UFO spawns, so both read the same number.
        // The pace is checked before the scene runs, as later steps may draw more.
        Draws draws;
        const int toggle = draws.rand(0, 1);
        const oEnemy& ufo = spawn<oUFO>(88, 16);
        ASSERT_TRUE(draws.keptPace());
        scene.run();
        EXPECT_EQ(ufo.xVel, toggle == 0 ? 1 : -1) << "seed " << seed;
        seen.insert(toggle);
    }
    // Guards the test itself: the six seeds must have produced both directions, or one branch
    // would go unchecked.
    EXPECT_EQ(seen.size(), 2U);
}

TEST(Barrier, KnocksThingsOutOfTheHandAndFallsWithTheBoss) {
    Scene scene{HALL};
    spawn<oBarrierEmitter>(112, 16);
    spawn<oBarrierEmitter>(144, 16);
    // The barrier appears as soon as the second emitter is placed, before any step, in the cell
    // between the two.
    EXPECT_EQ(count<oBarrier>(), 1);
    putInHand(scene, spawn<oKey>(104, 56));
    // Walking right takes the player into the barrier, which costs one life and the key in hand.
    scene.hold(Key::Right, 8);
    EXPECT_TRUE(handIsEmpty(scene));
    EXPECT_EQ(global.plife, 3);

    spawn<oAlienBoss>(176, 32).hp = 0;
    EXPECT_TRUE(scene.runUntil([] { return !exists<oBarrier>(); }, 40));
}

}  // namespace
}  // namespace umberlok
