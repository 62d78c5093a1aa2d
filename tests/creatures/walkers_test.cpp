/*
 * Tests creatures that walk: what their touch does, how they take blows, how they die and how
 * their special attacks run. The HALL scene is a closed box, standOnFloor puts a creature of a
 * given kind on its floor, and stomp and strike call the creature's own contact methods without
 * waiting for a collision. The FIGHTERS table feeds three tests, which compare lives and the
 * counters in global with its rows. Other tests set a status, a counter or hp by hand and run
 * frames until the creature reacts.
 */
#include "creatures/cave/caveman.h"
#include "creatures/ice/yeti.h"
#include "creatures/ice/yeti_king.h"
#include "creatures/shop/shopkeeper.h"
#include "creatures/temple/hawkman.h"
#include "creatures/temple/magma.h"
#include "creatures/temple/tomb_lord.h"
#include "support/scene.h"
#include "world/effects/shots.h"
#include "world/items/bomb.h"
#include "world/items/equipment.h"
#include "world/items/melee.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/terrain/ice.h"
#include "world/terrain/push_block.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// Six rows of 16 pixels lie above the hall's bottom row, which puts its upper edge at 96.
constexpr double FLOOR = 96;
constexpr std::string_view HALL = R"(
    |##############|
    |#            #|
    |#            #|
    |#            #|
    |#            #|
    |#  @         #|
    |##############|)";

oEnemy& standOnFloor(const KindInfo& kind, double x) {
    auto& creature = static_cast<oEnemy&>(spawn(kind, x, 0));
    // The height is asked of the creature itself, so it has to be spawned first and can only then
    // be moved down to stand on the floor.
    creature.y = FLOOR - creature.height();
    return creature;
}

// Has the player drop onto a creature's head, at the end of a fall of so many frames.
void stomp(Scene& scene, oEnemy& creature, int fallTimer) {
    oPlayer1& player = scene.player();
    player.x = creature.centreX();
    player.y = creature.y - 4;
    player.state = oPlayer1::FALLING;
    player.fallTimer = fallTimer;
    creature.touchPlayer(player);
}

template <class Hit>
void strike(oEnemy& creature, double belowTop = 8) {
    auto& hit = spawn<Hit>(creature.x, creature.y + belowTop);
    hit.y = creature.y + belowTop;
    // Chosen at compile time by type: oWhip and its descendants go to takeFrontHit, the rest to
    // takeBackHit.
    if constexpr (std::is_base_of_v<oWhip, Hit>) {
        creature.takeFrontHit(hit);
    } else {
        creature.takeBackHit(hit);
    }
    hit.destroy();
}

struct Fighter {
    const KindInfo* kind;
    int hp;
    bool throws;
    int damage;  // of its touch, where it cannot throw
    DeathBy::Creature deathRow;
    KillOf::Creature killRow;
    // A pointer to a member: global.*fighter.tally reads the counter for this row, so one loop can
    // check a different field for each creature.
    int Tallies::*tally;
    bool leavesBody;
};

const std::array FIGHTERS{
    Fighter{&kindOf<oCaveman>(), 3, false, 1, DeathBy::Caveman, KillOf::Caveman, &Tallies::cavemen, true},
    Fighter{&kindOf<oHawkman>(), 4, true, 1, DeathBy::Hawkman, KillOf::Hawkman, &Tallies::hawkmen, true},
    Fighter{&kindOf<oYeti>(), 5, true, 1, DeathBy::Yeti, KillOf::Yeti, &Tallies::yetis, true},
    Fighter{&kindOf<oShopkeeper2>(), 20, true, 1, DeathBy::Shopkeeper, KillOf::Shopkeeper, &Tallies::shopkeepers, true},
    Fighter{&kindOf<oYetiKing>(), 30, false, 2, DeathBy::YetiKing, KillOf::YetiKing, &Tallies::yetikings, false},
    Fighter{&kindOf<oTombLord>(), 20, false, 2, DeathBy::TombLord, KillOf::TombLord, &Tallies::tomblords, false},
};

}  // namespace

TEST(Fighters, HurtOrThrowThePlayerOnTouch) {
    for (const Fighter& fighter : FIGHTERS) {
        SCOPED_TRACE(fighter.kind->name);
        Scene scene{HALL};
        scene.run(2);
        standOnFloor(*fighter.kind, fighter.leavesBody ? 44 : 36);
        scene.run();
        EXPECT_EQ(scene.player().stunned, fighter.throws);
        // A thrower stuns and flings the player without costing one of the four lives; the rest
        // take their damage, so a giant leaves 2.
        EXPECT_EQ(global.plife, fighter.throws ? 4 : 4 - fighter.damage);
        EXPECT_EQ(std::abs(scene.player().xVel), 6);
    }
}

TEST(Fighters, CannotThrowUnderALowCeilingAndAreNamedAsTheCauseOfDeath) {
    for (const Fighter& fighter : FIGHTERS) {
        SCOPED_TRACE(fighter.kind->name);
        Scene scene{HALL};
        scene.run(2);
        // The block's underside is at 80, only 16 pixels over the floor; without room for a throw,
        // the thrower's touch costs a life instead.
        if (fighter.throws) spawn<oBlock>(48, 64);
        standOnFloor(*fighter.kind, fighter.leavesBody ? 44 : 36);
        global.plife = fighter.damage;
        scene.run();
        EXPECT_EQ(global.plife, 0);
        EXPECT_EQ(global.enemyDeaths[fighter.deathRow], 1);
    }
}

TEST(Fighters, DieOfAStompAndAreCountedOnce) {
    for (const Fighter& fighter : FIGHTERS) {
        SCOPED_TRACE(fighter.kind->name);
        Scene scene{HALL};
        // A Ref can be tested for whether the creature still exists, which a plain reference could
        // not tell after a giant's death.
        const Ref<oEnemy> creature = &standOnFloor(*fighter.kind, 128);
        stomp(scene, *creature, 20);
        // A fall of 20 frames costs two lives: a caveman goes from 3 to 1 and is stunned, while a
        // giant stays up.
        EXPECT_EQ(creature->hp, fighter.hp - 2);
        EXPECT_EQ(creature->isDown(), fighter.leavesBody);

        creature->hp = 0;
        scene.player().x = 24;
        ASSERT_TRUE(scene.runUntil([] { return global.kills > 0; }));
        ASSERT_EQ(static_cast<bool>(creature), fighter.leavesBody);
        if (creature) {
            // Tossing the body makes it STUNNED again until it settles back to DEAD, and this
            // second entry into DEAD must not count as a second kill.
            creature->xVel = 4;
            creature->yVel = -4;
            scene.run(2);
            EXPECT_EQ(creature->status, oEnemy::STUNNED);
            ASSERT_TRUE(scene.runUntil([&] { return creature->status == oEnemy::DEAD; }));
        }
        scene.run(5);
        EXPECT_EQ(global.*fighter.tally, 1);
        EXPECT_EQ(global.enemyKills[fighter.killRow], 1);
        EXPECT_EQ(global.kills, 1);
    }
}

TEST(Fighters, FeelEachBlowInTheirOwnWay) {
    struct Case {
        const KindInfo* kind;
        // Default arguments do not carry over to a function pointer, so each row has to give
        // belowTop itself.
        void (*blow)(oEnemy&, double);
        double belowTop;
        int lossFromTwoBlows;
        bool stuns;
    };
    // Two whip blows stun the caveman and take 1 life between them; a slash takes 2 a blow, and
    // since no frame runs his hp may end at 3 - 4 = -1. On the tomb lord a whip 11 pixels below
    // the top still counts, but at 12 it does not.
    const std::array cases{
        Case{&kindOf<oCaveman>(), strike<oWhip>, 8, 1, true},
        Case{&kindOf<oCaveman>(), strike<oSlash>, 8, 4, true},
        Case{&kindOf<oYeti>(), strike<oWhip>, 8, 0, false},
        Case{&kindOf<oYeti>(), strike<oMachetePre>, 8, 2, true},
        Case{&kindOf<oShopkeeper>(), strike<oWhip>, 8, 0, false},
        Case{&kindOf<oShopkeeper>(), strike<oSlash>, 8, 2, false},
        Case{&kindOf<oYetiKing>(), strike<oWhip>, 8, 0, false},
        Case{&kindOf<oYetiKing>(), strike<oSlash>, 8, 2, false},
        Case{&kindOf<oYetiKing>(), strike<oWhipPre>, 24, 2, false},
        Case{&kindOf<oTombLord>(), strike<oWhip>, 11, 1, false},
        Case{&kindOf<oTombLord>(), strike<oWhip>, 12, 0, false},
        Case{&kindOf<oMagmaMan>(), strike<oSlash>, 8, 0, false},
    };
    Scene scene{HALL};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        oEnemy& creature = standOnFloor(*each.kind, 128);
        const int before = creature.hp;
        each.blow(creature, each.belowTop);
        each.blow(creature, each.belowTop);
        EXPECT_EQ(before - creature.hp, each.lossFromTwoBlows);
        EXPECT_EQ(creature.isDown(), each.stuns);
    }
}

TEST(Walker, WakesInTheHandAndLeavesIt) {
    Scene scene{HALL};
    scene.run(2);
    oEnemy& caveman = standOnFloor(kindOf<oCaveman>(), 50);
    caveman.status = oEnemy::STUNNED;
    // A counter of 30 outlasts the five frames of the pick-up, so he is still down when taken and
    // wakes in the hand.
    caveman.counter = 30;
    caveman.xVel = 0;
    scene.hold(Key::Down, 3);
    scene.hold({Key::Down, Key::Attack}, 2);
    ASSERT_TRUE(scene.player().holdItem == &caveman);

    ASSERT_TRUE(scene.runUntil([&] { return !caveman.isDown(); }, 30));
    EXPECT_FALSE(scene.player().holdItem);
    EXPECT_FALSE(caveman.held);
}

TEST(Walker, NeverThrowsThePlayerIntoTheWallBehindIt) {
    Scene scene{HALL};
    scene.run(2);
    oEnemy& yeti = standOnFloor(kindOf<oYeti>(), 14);
    scene.player().x = 28;
    yeti.touchPlayer(scene.player());
    // The yeti at 14 overlaps the left wall, whose inner edge is at 16, so the player is set down
    // on the open side, at 22, before flying off.
    EXPECT_EQ(scene.player().x, 22);
    scene.run(3);
    EXPECT_FALSE(scene.player().dead);
}

TEST(Walker, ThatDiesUnderARockIsCrushedOnlyIfItIsNoYeti) {
    for (const KindInfo* kind : {&kindOf<oCaveman>(), &kindOf<oYeti>()}) {
        SCOPED_TRACE(kind->name);
        Scene scene{HALL};
        oEnemy& creature = standOnFloor(*kind, 128);
        spawn<oBlock>(128, creature.y - 6);  // over its middle, but clear of its lower body
        creature.hp = 0;
        scene.run();
        // The caveman vanishes uncounted; the yeti's body stays and is counted as a kill.
        EXPECT_EQ(query::count(*kind), kind == &kindOf<oYeti>() ? 1 : 0);
        EXPECT_EQ(global.kills, kind == &kindOf<oYeti>() ? 1 : 0);
    }
}

TEST(Sight, RousesTheTribeNearThePlayerUnlessAWallIsInTheWay) {
    for (const bool walled : {false, true}) {
        Scene scene{HALL};
        if (walled) spawn<oBlock>(80, 80);
        const oEnemy& hawkman = standOnFloor(kindOf<oHawkman>(), 128);
        const oEnemy& yeti = standOnFloor(kindOf<oYeti>(), 128);
        oEnemy& farCaveman = standOnFloor(kindOf<oCaveman>(), 190);
        // The yeti looks out, and the hawkman at the same spot is the one roused; the yeti itself
        // and the caveman at 190 do not attack.
        Lookout{}.watch(yeti, LEFT);
        scene.run(8);
        EXPECT_EQ(hawkman.status == Walker::ATTACK, !walled);
        EXPECT_NE(yeti.status, Walker::ATTACK);
        EXPECT_NE(farCaveman.status, Walker::ATTACK);
    }
}

TEST(TombLord, TurnsOnThePlayerSpitsOneSwarmAndGuardsTheSceptre) {
    Scene scene{HALL};
    global.currLevel = 13;
    global.plife = 99;
    oEnemy& lord = standOnFloor(kindOf<oTombLord>(), 150);
    ASSERT_TRUE(scene.runUntil([&] { return lord.status == Giant::ATTACK; }, 60));
    EXPECT_EQ(lord.facing, LEFT);
    ASSERT_TRUE(scene.runUntil(exists<oFly>, 20));
    EXPECT_LE(scene.only<oFly>().xVel, -3);
    ASSERT_TRUE(scene.runUntil([&] { return lord.status != Giant::ATTACK; }, 20));
    // Here runUntil has to fail: after one attack the next must not start within 95 frames.
    EXPECT_FALSE(scene.runUntil([&] { return lord.status == Giant::ATTACK; }, 95));

    lord.hp = 0;
    scene.run();
    EXPECT_TRUE(exists<oSceptre>());
}

TEST(YetiKing, YellsTheIceDownExceptOverHisHeadAndDropsFourSpoils) {
    Scene scene{HALL};
    oEnemy& king = standOnFloor(kindOf<oYetiKing>(), 128);
    king.facing = LEFT;
    // Kept in a Ref so the test can ask later whether the ice straight over the king still stands,
    // while ice to either side of him may fall.
    const Ref<oIce> overhead = &spawn<oIce>(128, 16);
    for (const double x : {80, 96, 176, 192}) {
        for (const double y : {16, 32}) spawn<oIce>(x, y);
    }
    ASSERT_TRUE(scene.runUntil(exists<oIceBlock>, 40));
    EXPECT_TRUE(overhead);

    king.hp = 0;
    scene.run();
    EXPECT_EQ(count<oSpikeShoes>() + count<oSapphireBig>() + count<oRopePile>(), 4);
}

TEST(Giant, ShakesOffAStun) {
    for (const KindInfo* kind : {&kindOf<oYetiKing>(), &kindOf<oTombLord>(), &kindOf<oMagmaMan>()}) {
        Scene scene{HALL};
        oEnemy& creature = standOnFloor(*kind, 128);
        creature.stun();
        scene.run();
        EXPECT_FALSE(creature.isDown()) << kind->name;
    }
}

TEST(Magma, LandsRisesAndBurnsOutUncounted) {
    Scene scene{HALL};
    scene.player().invincible = 9999;
    // The 50 lives pass from the magma to the man it turns into on landing, and his burning out is
    // no kill.
    spawn<oMagma>(128, 70).hp = 50;
    ASSERT_TRUE(scene.runUntil(exists<oMagmaMan>));
    EXPECT_EQ(scene.only<oMagmaMan>().hp, 50);
    ASSERT_TRUE(scene.runUntil([] { return !exists<oMagmaMan>() && !exists<oMagma>(); }));
    EXPECT_EQ(global.kills, 0);
}

TEST(Magma, BurnsThePlayerCreaturesAndFuses) {
    Scene scene{HALL};
    global.plife = 2;
    auto& man = spawn<oMagmaMan>(48, 80);
    auto& yeti = spawn<oYeti>(56, 80);
    auto& bomb = spawn<oBomb>(56, 88);
    man.counter = yeti.counter = 10;
    scene.run();
    // With two lives left, one frame of contact is enough to kill the player; the yeti drops from
    // 5 to 3 and is stunned, and the bomb's fuse is left at 8 to 12 frames.
    EXPECT_EQ(global.enemyDeaths[DeathBy::MagmaMan], 1);
    EXPECT_EQ(yeti.hp, 3);
    EXPECT_TRUE(yeti.isDown());
    EXPECT_NEAR(bomb.alarm[oBomb::EXPLODES], 10, 2);
}

}  // namespace umberlok
