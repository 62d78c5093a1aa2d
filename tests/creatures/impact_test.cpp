/*
 * Checks what a flying thing does to the creature or damsel it meets: lives lost, the status left
 * behind, and whether missile or target is gone afterwards. Some tests call strikeCreature or
 * strikeDamsel themselves, which keeps speed and movement out of the result; others throw a thing
 * into its target and run a frame, so the collision and its speed limit take part. The target has
 * to be spawned first, because the thrown thing is placed by the target's bounds.
 */
#include "creatures/impact.h"

#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "creatures/shop/shopkeeper.h"
#include "creatures/temple/magma.h"
#include "pictures/creatures.h"
#include "support/scene.h"
#include "world/effects/explosion.h"
#include "world/items/arrow.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"

namespace umberlok {
namespace {

// A creature with ten lives that does nothing of its own.
oEnemy& spawnDummy(std::string_view type) {
    auto& dummy = spawn<oEnemy>(64, 64);
    dummy.picture = sBatHang;
    dummy.type = type;
    dummy.hp = 10;
    return dummy;
}

// Places the thing at the middle of the target's mask, so the two overlap from the start and no
// flight is needed before a hit.
template <class Thing>
Thing& throwInto(const Instance& target, double speed = 5) {
    const Rect mask = target.bounds();
    auto& thing = spawn<Thing>((mask.left + mask.right) / 2.0, (mask.top + mask.bottom) / 2.0);
    thing.xVel = speed;
    return thing;
}

}  // namespace

TEST(Impact, DependsOnWhatHitsWhom) {
    using enum Missile;
    constexpr int STUNNED = oEnemy::STUNNED;
    constexpr int DEAD = oEnemy::DEAD;
    // Two hits in a row show whether the first changes the second: a Caveman hit by an Item loses
    // 1 life, not 2, and ends stunned, while a Snake loses 2 and keeps its status.
    const struct {
        std::string_view type;
        Missile missile;
        int statusBefore, statusAfter, livesLostInTwoHits;
    } cases[] = {
        {"Snake", Item, 0, 0, 2},
        {"Caveman", Item, 0, STUNNED, 1},
        {"Caveman", Breakable, 0, STUNNED, 0},
        {"Yeti", Item, DEAD, STUNNED, 1},
        {"Yeti", TossedBody, DEAD, DEAD, 0},
        {"ManTrap", Die, 0, STUNNED, 1},
        {"Vampire", TossedBody, 0, STUNNED, 1},
        {"Vampire", Die, 0, 0, 2},
        {"Shopkeeper", Item, 0, oShopkeeper::ATTACK, 2},
        {"Shopkeeper", Item, STUNNED, STUNNED, 0},
        {"Shopkeeper", Breakable, 0, STUNNED, 0},
        {"Giant Spider", Die, 0, 0, 1},
        {"Giant Spider", Breakable, 0, 0, 2},
        {"Tomb Lord", Item, 0, 0, 1},
        {"Tomb Lord", Die, 0, 0, 2},
        {"Alien Boss", Item, 0, 0, 1},
        {"UFO", Die, 0, 0, 2},
    };
    Scene scene{""};
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::Message() << one.type << " by missile " << static_cast<int>(one.missile));
        destroyAll<Carryable>();
        oEnemy& target = spawnDummy(one.type);
        target.status = one.statusBefore;
        auto& thing = throwInto<oRock>(target);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(strikeCreature(thing, one.missile), Impact::Struck);
        EXPECT_EQ(target.status, one.statusAfter);
        EXPECT_EQ(10 - target.hp, one.livesLostInTwoHits);
    }
}

// The limit is exclusive: speed 2 does nothing, while 2.1 costs a life and passes on 0.3 of
// itself, a push of 0.63.
TEST(Impact, NeedsMoreThanTwoPixelsAFrame) {
    Scene scene{""};
    const oEnemy& target = spawnDummy("Snake");
    auto& slow = throwInto<oRock>(target, 2);
    scene.run();
    EXPECT_EQ(target.hp, 10);

    slow.destroy();
    throwInto<oRock>(target, 2.1);
    scene.run();
    EXPECT_EQ(target.hp, 9);
    EXPECT_DOUBLE_EQ(target.xVel, 2.1 * 0.3);
}

TEST(Impact, AnArrowStakesAVampireAndIsUsedUp) {
    Scene scene{""};
    const oEnemy& vampire = spawnDummy("Vampire");
    throwInto<oArrow>(vampire, 3);
    scene.run();
    EXPECT_EQ(vampire.hp, 6);
    EXPECT_FALSE(exists<oArrow>());
}

// One Item destroys the UFO at once although it has ten lives, unlike the Die in the table above,
// which costs two lives in two hits.
TEST(Impact, BlowsUpAUfoAndCountsTheKill) {
    Scene scene{""};
    oEnemy& ufo = spawnDummy("UFO");
    strikeCreature(throwInto<oRock>(ufo), Missile::Item);
    EXPECT_TRUE(ufo.destroyed());
    EXPECT_TRUE(exists<oExplosion>());
    EXPECT_EQ(global.enemyKills[KillOf::Ufo], 1);
}

// The same rock gives Spared or Struck depending on the Missile value passed in, so that value
// decides and not the type of the thing.
TEST(Impact, OnlyBreakablesHurtAMagmaMan) {
    Scene scene{""};
    auto& rock = throwInto<oRock>(spawn<oMagmaMan>(64, 64));
    EXPECT_EQ(strikeCreature(rock, Missile::Item), Impact::Spared);
    EXPECT_EQ(strikeCreature(rock, Missile::Breakable), Impact::Struck);
}

TEST(Impact, SparesTheDamselInTheThrowersArmsAndJustAfterAHit) {
    Scene scene{"|  @|"};
    auto& damsel = spawn<oDamsel>(64, 64);
    scene.player().take(damsel);
    auto& rock = throwInto<oRock>(damsel);
    rock.makeSafe();
    EXPECT_EQ(strikeDamsel(rock, Missile::Item), Impact::Spared);

    // With the rock no longer safe the first hit lands, costs one of four lives and knocks her out
    // of the player's arms; the second, in the same frame, is spared.
    rock.safe = false;
    EXPECT_EQ(strikeDamsel(rock, Missile::Item), Impact::Struck);
    EXPECT_EQ(strikeDamsel(rock, Missile::Item), Impact::Spared);
    EXPECT_EQ(damsel.hp, 3);
    EXPECT_EQ(damsel.status, oDamsel::THROWN);
    EXPECT_FALSE(scene.player().holdItem);
}

TEST(Impact, AJarBreaksOnThoseItCannotHurt) {
    Scene scene{""};
    oEnemy& creature = spawnDummy("Snake");
    auto& damsel = spawn<oDamsel>(160, 64);
    creature.invincible = damsel.invincible = true;
    throwInto<oJar>(creature, 3);
    throwInto<oJar>(damsel, 3);
    scene.run();
    EXPECT_FALSE(exists<oJar>());
    EXPECT_EQ(creature.hp, 10);
    EXPECT_EQ(damsel.hp, 4);
}

}  // namespace umberlok
