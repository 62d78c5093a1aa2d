/*
 * Puts items into small rooms drawn as text, lets frames pass and checks where things lie, what
 * they cost and what they leave behind. A test builds its Scene first and only then sets globals,
 * opens a shop or spawns things. Movement and reactions happen while the scene runs, whereas calls
 * such as open, grant and setPrice show their effect at once. Many cases come in pairs just either
 * side of a limit, so a small change of speed or distance in a test can make it pass for the wrong
 * reason.
 */
#include "pictures/items.h"

#include "creatures/cave/ghost.h"
#include "creatures/shop/shopkeeper.h"
#include "support/scene.h"
#include "world/items/arrow.h"
#include "world/items/ball_and_chain.h"
#include "world/items/bomb.h"
#include "world/items/breakables.h"
#include "world/items/containers.h"
#include "world/items/dice.h"
#include "world/items/equipment.h"
#include "world/items/idol.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// The floor is at y 64, and the far wall at x 160.
constexpr std::string_view HALL = R"(
    |###########|
    |#         #|
    |#         #|
    |#@        #|
    |###########|)";

// The left pool is lava, around x 32, and the right one water, around x 80; the player stands
// apart from both on solid ground.
constexpr std::string_view POOLS = R"(
    |#  #  #   #|
    |#  #  #  @#|
    |#~~#ww#####|
    |#~~#ww#####|
    |###########|)";

oShopkeeper& openShop() {
    global.roomPath[0][0] = ROOM_SHOP_RIGHT;
    return spawn<oShopkeeper>(144, 48);
}

// The speed is set after the spawn, so it first moves the thing in the next frame that the scene
// runs.
template <class Thing>
Thing& launch(double x, double y, double xVel, double yVel) {
    auto& thing = spawn<Thing>(x, y);
    thing.xVel = xVel;
    thing.yVel = yVel;
    return thing;
}

}  // namespace

TEST(Items, EveryKindComesToRestOnTheFloor) {
    Scene scene{HALL};
    for (const KindInfo* kind : allKinds()) {
        if (!kind->isA(kindOf<Equipment>()) && !kind->isA(kindOf<Weapon>()) && !kind->isA(kindOf<oTreasure>()))
            continue;
        // A kind with no make function cannot be spawned by its kind, so it is passed over.
        if (!kind->make) continue;
        SCOPED_TRACE(kind->name);
        auto& thing = *spawn(*kind, 100, 30).as<Body>();
        thing.xVel = 8;
        scene.run(60);
        // Bounds include their last pixel: with the floor at 64, a thing at rest ends at 63.
        EXPECT_EQ(thing.bounds().bottom, 63);
        EXPECT_LT(thing.bounds().right, 160);
        EXPECT_FALSE(thing.isFasterThan(0));
        thing.destroy();
    }
}

TEST(Items, WhatIsBuriedStaysPutUntilItsBlockGoes) {
    Scene scene{R"(
        |#######|
        |#######|
        |#######|)"};
    const auto& gem = spawn<oRubyBig>(40, 24);
    const auto& gun = spawn<oShotgun>(72, 24);
    const auto& skull = spawn<oSkull>(56, 24);
    scene.run(30);
    // The points are the centres of blocks: 40,24 is the middle of the block that spans x 32 to 48
    // and y 16 to 32.
    EXPECT_EQ((Point{gem.x, gem.y}), (Point{40, 24}));
    EXPECT_EQ((Point{gun.x, gun.y}), (Point{72, 24}));
    EXPECT_EQ(skull.x, 56);

    findAt<oSolid>(40, 24)->destroy();
    scene.run(10);
    // With its block gone the gem drops onto the row below, whose top is at 32, and rests with its
    // centre 4 above that.
    EXPECT_EQ(gem.y, 28);
}

TEST(Items, HangFrozenOutOfSight) {
    Scene scene{HALL};
    // The limit lies between these two distances past the view's edge: at 15 pixels a rock still
    // falls, at 17 it does not move.
    const auto& near = spawn<oRock>(view().right() + 15, 30);
    const auto& far = spawn<oRock>(view().right() + 17, 30);
    scene.run(5);
    EXPECT_GT(near.y, 30);
    EXPECT_EQ(far.y, 30);
}

TEST(Items, LavaTakesAllButTheSceptreAndWaterPutsOutFlares) {
    Scene scene{POOLS};
    spawn<oRock>(32, 24);
    spawn<oGoldBar>(32, 24);
    spawn<oSceptre>(32, 24);
    spawn<oFlare>(80, 24);
    spawn<oFlareCrate>(80, 16);
    scene.run(300);
    EXPECT_EQ(count<oItem>(), 1);
    EXPECT_TRUE(exists<oSceptre>());
    EXPECT_FALSE(exists<oTreasure>());
}

TEST(Items, ABurningFlareDoesNotFillTheRoomWithSparks) {
    Scene scene{HALL};
    spawn<oFlare>(100, 60);
    // Every instance is counted below, so a ghost that came during the long run would upset the
    // comparison; the flag says that one is already there.
    global.ghostExists = true;
    scene.run(100);
    // The first 100 frames let the number of sparks settle, so that the later count is compared
    // with a steady one.
    const int atFirst = count<Instance>();
    scene.run(10000);
    EXPECT_EQ(count<Instance>(), atFirst);
}

TEST(Arrow, LodgesInAWallOnlyAtFullSpeedAndStaysThere) {
    Scene scene{HALL};
    // A speed of 12 is just too slow to lodge and 13 is enough. The arrows fly at different
    // heights, and at 13 the 30 pixels to the wall take three frames, well within the five
    // allowed.
    const auto& slow = launch<oArrow>(130, 24, 12, 0);
    const auto& fast = launch<oArrow>(130, 40, 13, 0);
    ASSERT_TRUE(scene.runUntil([&] { return fast.stuck; }, 5));
    const Point lodged{fast.x, fast.y};
    EXPECT_EQ(lodged.x, 160 - 4 + 2);

    scene.run(60);
    EXPECT_EQ((Point{fast.x, fast.y}), lodged);
    EXPECT_FALSE(slow.stuck);
    EXPECT_EQ(slow.y, 60);
}

TEST(Breakables, BreakOnlyWhenTheyHitHardEnough) {
    // The things start a few pixels from the wall, the ceiling or the floor, so that they strike
    // within two frames. A jar survives 3 sideways and breaks at 4, while a skull already breaks
    // at 3; upwards at 2 the skull breaks and the jar does not.
    const struct {
        const KindInfo& kind;
        Point at, speed;
        bool breaks;
    } cases[] = {
        {kindOf<oJar>(), {154, 58}, {3, 0}, false},   {kindOf<oJar>(), {154, 58}, {4, 0}, true},
        {kindOf<oSkull>(), {154, 60}, {2, 0}, false}, {kindOf<oSkull>(), {154, 60}, {3, 0}, true},
        {kindOf<oJar>(), {100, 23}, {0, -2}, false},  {kindOf<oSkull>(), {100, 21}, {0, -2}, true},
        {kindOf<oJar>(), {100, 57}, {0, 2}, false},   {kindOf<oJar>(), {100, 57}, {0, 3}, true},
    };
    for (const auto& one : cases) {
        // A new scene for each case starts the count of sounds afresh. The flag compares as 0 or
        // 1, so a thing that breaks must be heard exactly once.
        Scene scene{HALL};
        auto& thing = *spawn(one.kind, one.at.x, one.at.y).as<Body>();
        thing.xVel = one.speed.x;
        thing.yVel = one.speed.y;
        scene.run(2);
        EXPECT_EQ(scene.timesHeard(sndBreak), one.breaks)
            << one.kind.name << " at " << one.speed.x << ", " << one.speed.y;
    }
}

TEST(Breakables, AJarFallsWhenTheHandHoldsSomethingElse) {
    Scene scene{HALL};
    auto& jar = spawn<oJar>();
    scene.player().take(jar);
    scene.run();
    // The hand is changed directly, without a call that would let go of the jar, so the jar has to
    // notice by itself in its next frame.
    scene.player().holdItem = &spawn<oRock>();
    scene.run();
    EXPECT_FALSE(jar.held);
}

TEST(Dice, CountOneRollUnderABetAndASecondAsCheating) {
    Scene scene{HALL};
    const oShopkeeper& keeper = openShop();
    auto& die = spawn<oDice>(70, 56);
    const auto roll = [&] {
        die.yVel = -4;
        scene.run(60);
    };
    // No bet has been placed yet, so this throw must not count as the roll.
    roll();
    EXPECT_FALSE(die.rolled);

    spawn<oDice>(100, 56);  // the other of the pair, so that the bet stays open
    scene.player().bet = 1000;
    roll();
    EXPECT_TRUE(die.rolled);
    // The lookup also checks the range: a value outside 1 to 6 makes at() throw.
    EXPECT_EQ(die.picture, (std::array{sDice1, sDice2, sDice3, sDice4, sDice5, sDice6}.at(die.value - 1)));
    EXPECT_FALSE(keeper.angered);

    // The bet already has its roll, so throwing the same die again is cheating and raises the
    // thief level.
    roll();
    EXPECT_GT(global.thiefLevel, 0);
}

TEST(Goods, AreOfferedAtTheirPrice) {
    Scene scene{""};
    auto& rope = spawn<oRopePile>();
    EXPECT_EQ(rope.buyMessage, "EXTRA ROPE FOR $2500.");
    rope.setPrice(3250);
    EXPECT_EQ(rope.buyMessage, "EXTRA ROPE FOR $3250.");

    auto& crown = spawn<oCrown>();
    // Until a price is set the crown names none; setPrice puts the usual offer in place of this
    // message.
    EXPECT_EQ(crown.buyMessage, "I SHOULDN'T BE SELLING THIS!");
    crown.setPrice(5);
    EXPECT_EQ(crown.buyMessage, "A CROWN FOR $5.");
}

TEST(Goods, ThatLeaveTheShopAreStolenAndFreeTheRest) {
    Scene scene{HALL};
    openShop();
    auto& onShelf = spawn<oPistol>(100, 60);
    auto& thrownOut = spawn<oMachete>(100, 60);
    onShelf.forSale = thrownOut.forSale = true;
    scene.run(2);
    EXPECT_EQ(onShelf.cost, 5000);

    // The hall ends at x 176, so this is outside it.
    thrownOut.x = 200;
    scene.run(2);
    EXPECT_GT(global.thiefLevel, 0);
    // The theft takes the price off what stayed on the shelf, yet only the machete counts as
    // stolen.
    EXPECT_EQ(onShelf.cost, 0);
    EXPECT_EQ(global.itemsStolen, 1);

    // With nobody minding the shop, whatever still has a price counts as stolen, and only once.
    spawn<oPistol>(100, 60);
    destroyAll<oShopkeeper>();
    scene.run(3);
    // Three frames pass but the count rises by one, from 1 to 2: the new pistol is not counted
    // again, and the free one on the shelf not at all.
    EXPECT_EQ(global.itemsStolen, 2);
}

TEST(Goods, AWeaponIsAnnouncedOnlyWhenItHadAPrice) {
    Scene scene{HALL};
    auto& mattock = spawn<oMattock>();
    scene.player().take(mattock);
    scene.player().scrStealItem();
    EXPECT_EQ(shownMessage(), "YOU GOT A MATTOCK! / IT SEEMS A BIT RUSTY.");
    EXPECT_EQ(mattock.cost, 0);

    // Clears the first message, so that the empty text below shows that the second call, on a
    // mattock with no price, announced nothing.
    global.messageTimer = 0;
    scene.player().scrStealItem();
    EXPECT_EQ(shownMessage(), "");
}

TEST(Equipment, ThatLosesItsPriceInTheHandIsGranted) {
    Scene scene{HALL};
    openShop();
    scene.player().take(spawn<oBombBox>(24, 56));
    scene.run();
    ASSERT_EQ(global.bombs, 4);

    // A murderer is not sold to, so the box loses its price while it is held; its 12 bombs then
    // join the 4 and the hand is emptied.
    global.murderer = true;
    scene.run(2);
    EXPECT_EQ(global.bombs, 16);
    EXPECT_FALSE(scene.player().holdItem);
}

TEST(Equipment, TheCapeAndTheJetpackDisplaceEachOther) {
    Scene scene{HALL};
    spawn<oCapePickup>().grant();
    spawn<oJetpack>().grant();
    EXPECT_TRUE(global.hasJetpack && !global.hasCape);
    // The cape that the jetpack pushed out lies in the room again, free, and can be put back on
    // below.
    EXPECT_EQ(scene.only<oCapePickup>().cost, 0);

    scene.only<oCapePickup>().grant();
    EXPECT_TRUE(global.hasCape && !global.hasJetpack);
    EXPECT_EQ(count<Equipment>(), 1);
    EXPECT_TRUE(exists<oJetpack>());
}

TEST(Containers, AChestOpensOnceOnGemsOrOneTimeInTwelveOnABomb) {
    Scene scene{""};
    int bombs = 0;
    for (int i = 0; i < 1200; ++i) {
        auto& chest = spawn<oChest>();
        chest.open();
        // The second call must do nothing: another helping of gems could pass the limit of five,
        // and the chests counted at the end would be 2400.
        chest.open();
        const int gems = count<oTreasure>();
        ASSERT_TRUE(exists<oBomb>() ? gems == 0 : gems >= 3 && gems <= 5);
        bombs += count<oBomb>();
        destroyAll<Body>();
    }
    // One in twelve of 1200 chests is 100; the margin of 30 is about three standard deviations.
    EXPECT_NEAR(bombs, 100, 30);
    EXPECT_EQ(global.totalChests, 1200);
}

TEST(Containers, ACrateLeavesOneFreeThingThatIsMostOftenBombsOrRope) {
    Scene scene{""};
    int supplies = 0;
    for (int i = 0; i < 1000; ++i) {
        spawn<oCrate>().open();
        ASSERT_EQ(count<oItem>(), 1);
        ASSERT_EQ(scene.only<oItem>().cost, 0);
        supplies += count<oBombBag>() + count<oRopePile>();
        destroyAll<oItem>();
    }
    EXPECT_NEAR(supplies, 690, 50);
}

TEST(Containers, TheLockedChestOpensOnlyToAKeyInTheHand) {
    Scene scene{HALL};
    spawn<oLockedChest>(28, 56);
    auto& key = spawn<oKey>(28, 60);
    // The key lies beside the chest and the player, which is not enough: it has to be held.
    scene.run(2);
    EXPECT_FALSE(exists<oUdjatEye>());

    scene.player().take(key);
    scene.run();
    EXPECT_EQ(count<oItem>(), 1);
    EXPECT_TRUE(exists<oUdjatEye>());
    EXPECT_FALSE(scene.player().holdItem);
}

TEST(Idol, IsBoughtOnAShopFloorNearACalmKeeper) {
    Scene scene{HALL};
    openShop();
    global.levelType = LEVEL_TEMPLE;
    for (const double x : {48, 64}) spawn<oBrickSmooth>(x, 64);
    // The keeper stands at x 144. The idol is 80 pixels away and stays unsold, while the skull at
    // 79 is bought, for 15000 times the 4 of the temple.
    spawn<oGoldIdol>(144 - 80, 60);
    spawn<oCrystalSkull>(144 - 79, 60);
    scene.run();
    EXPECT_EQ(global.collect, 15000 * 4);
    EXPECT_EQ(count<oGoldIdol>(), 1);
    EXPECT_TRUE(scene.only<oGoldIdol>().trigger);
}

TEST(Treasure, IsWorthMoreInDeeperAreasAndGemsFlyBeforeTheyCanBeTaken) {
    Scene scene{HALL};
    global.levelType = LEVEL_TEMPLE;
    spawn<oGoldChunk>(24, 62);
    scene.run();
    EXPECT_EQ(global.collect, 175);

    spawn<oRuby>(24, 62);
    // The ruby lies within reach from the start, but cannot be taken for 19 frames; the twentieth
    // collects it.
    scene.run(19);
    EXPECT_EQ(global.rubies, 0);
    scene.run();
    EXPECT_EQ(global.rubies, 1);
    // What was collected moves on into the money as time passes, so only the sum of the two is
    // certain: 175 for the chunk and 700 for the ruby.
    EXPECT_EQ(global.collect + global.money, 175 + 700);
}

TEST(Treasure, TheGhostTurnsOnlyBigGemsIntoDiamonds) {
    Scene scene{HALL};
    spawn<oRubyBig>(120, 60);
    // The small ruby lies under the ghost as well, so its size alone spares it.
    spawn<oRuby>(120, 62);
    spawn<oGhost>(112, 48);
    scene.run(2);
    EXPECT_EQ(count<oDiamond>(), 1);
    EXPECT_TRUE(exists<oRuby>());
    EXPECT_FALSE(exists<oRubyBig>());
}

TEST(BallAndChain, IsDraggedAfterThePlayer) {
    Scene scene{HALL};
    fastenBallAndChain(24, 56);
    scene.hold(Key::Right, 40);
    scene.run(20);
    const auto& ball = scene.only<oBall>();
    EXPECT_GT(ball.x, 40);
    EXPECT_LT(distanceBetween(ball, scene.player()), oBall::CHAIN_LENGTH);
    // The link hangs a quarter of the way from the ball to the player: with the ball at 60 and the
    // player at 80 it would be at 65.
    EXPECT_EQ(scene.only<oChain>().x, ball.x + (scene.player().x - ball.x) / 4);
}

}  // namespace umberlok
