/*
 * Runs the same two checks over a table of creatures: that each can kill a player who does
 * nothing, and that its own death fills the right tallies and leaves the right thing behind.
 * beasts() supplies the rows, and the Bestiary fixture turns a row into a scene with that creature
 * in it. The results are read from global, where whole tables are compared, so an entry in a wrong
 * row fails as surely as a missing one.
 */
#include "creatures/cave/bat.h"
#include "creatures/cave/ghost.h"
#include "creatures/cave/giant_spider.h"
#include "creatures/cave/skeleton.h"
#include "creatures/cave/snake.h"
#include "creatures/ice/alien.h"
#include "creatures/ice/alien_boss.h"
#include "creatures/ice/ufo.h"
#include "creatures/lush/frog.h"
#include "creatures/lush/man_trap.h"
#include "creatures/lush/mega_mouth.h"
#include "creatures/lush/vampire.h"
#include "creatures/lush/zombie.h"
#include "support/scene.h"
#include "world/effects/particles.h"
#include "world/items/bomb.h"
#include "world/items/breakables.h"
#include "world/items/containers.h"
#include "world/items/equipment.h"
#include "world/terrain/liquids.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr std::string_view HALL = R"(
    |############|
    |#          #|
    |#          #|
    |#          #|
    |#          #|
    |#          #|
    |#     @    #|
    |############|)";

constexpr std::string_view POOL = R"(
    |############|
    |#wwwwwwwwww#|
    |#wwwwwwwwww#|
    |#wwwwwwwwww#|
    |#wwwwwwwwww#|
    |#www@wwwwww#|
    |############|)";

// One row of the table. An empty deathRow means the creature kills without being entered in
// enemyDeaths, and an empty killRow means its death is not entered in enemyKills. The tally
// pointer is followed only when killRow is set, so it may be null otherwise.
struct Beast {
    // A reference, as is remains, so the KindInfo must outlive the rows that the test framework
    // keeps.
    const KindInfo& kind;
    std::string_view map;
    Point start;
    std::optional<DeathBy::Creature> deathRow;
    std::optional<KillOf::Creature> killRow;
    int Tallies::*tally;
    const KindInfo& remains;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Beast.
// The text also becomes the test's name suffix, so kind names must be unique and made of letters,
// digits and underscores.
void PrintTo(const Beast& beast, std::ostream* out) {
    *out << beast.kind.name;
}

class Bestiary : public testing::TestWithParam<Beast> {
protected:
    // The scene member is initialized before this body runs, although it is declared further down,
    // so the map is already there to spawn into.
    Bestiary() {
        // The @ takes the place of a w in the map, which would leave a dry cell around the player
        // at column 4, row 5: (64, 80).
        if (GetParam().map == POOL) spawn<oWaterSwim>(64, 80);  // the player's own cell
        spawn(GetParam().kind, GetParam().start.x, GetParam().start.y);
    }

    Scene scene{GetParam().map};
};

TEST_P(Bestiary, ComesForAPlayerWhoStandsStill) {
    global.plife = 1;
    ASSERT_TRUE(scene.runUntil([] { return global.plife < 1; }, 3000));
    // Running on after the death shows that it is entered once: the row must still hold 1 a
    // hundred steps later.
    scene.run(100);

    decltype(global.enemyDeaths) expected{};
    if (GetParam().deathRow) expected[*GetParam().deathRow] = 1;
    EXPECT_EQ(global.enemyDeaths, expected);
}

// The remains must be there after a single step, while the tallies are read two steps later. By
// then a creature that died again on a later step would have pushed kills past 1.
TEST_P(Bestiary, DiesIntoItsOwnTallyAndLeavesItsRemains) {
    scene.only<oEnemy>().hp = 0;
    scene.run();
    EXPECT_GT(query::count(GetParam().remains), 0);
    scene.run(2);

    decltype(global.enemyKills) expected{};
    if (GetParam().killRow) {
        expected[*GetParam().killRow] = 1;
        EXPECT_EQ(global.*GetParam().tally, 1);
    }
    EXPECT_EQ(global.enemyKills, expected);
    EXPECT_EQ(global.kills, 1);
}

// The player's cell in HALL starts at (96, 96), so nextTo is the cell beside it and floor lies
// three cells to the left. Hanging spiders share the tallies of their walking kind. The dead fish
// is entered under Piranha in enemyKills but has a tally of its own. The ghost's row names the
// player, whom the map itself places, as its remains.
std::vector<Beast> beasts() {
    const Point ceiling{96, 16};  // over the player
    const Point floor{48, 96};
    const Point nextTo{80, 96};
    // clang-format off
    return {
        {kindOf<oBat>(),             HALL, {64, 16},  DeathBy::Bat,         KillOf::Bat,         &Tallies::bats,         kindOf<oBlood>()},
        {kindOf<oSnake>(),           HALL, floor,     DeathBy::Snake,       KillOf::Snake,       &Tallies::snakes,       kindOf<oBlood>()},
        {kindOf<oSpider>(),          HALL, floor,     DeathBy::Spider,      KillOf::Spider,      &Tallies::spiders,      kindOf<oBlood>()},
        {kindOf<oSpiderHang>(),      HALL, ceiling,   DeathBy::Spider,      KillOf::Spider,      &Tallies::spiders,      kindOf<oBlood>()},
        {kindOf<oGiantSpider>(),     HALL, {32, 80},  DeathBy::GiantSpider, KillOf::GiantSpider, &Tallies::giantspiders, kindOf<oPaste>()},
        {kindOf<oGiantSpiderHang>(), HALL, {88, 16},  DeathBy::GiantSpider, KillOf::GiantSpider, &Tallies::giantspiders, kindOf<oTreasure>()},
        {kindOf<oSkeleton>(),        HALL, floor,     DeathBy::Skeleton,    KillOf::Skeleton,    &Tallies::skeletons,    kindOf<oSkull>()},
        {kindOf<oFrog>(),            HALL, nextTo,    DeathBy::Frog,        KillOf::Frog,        &Tallies::frogs,        kindOf<oBlood>()},
        {kindOf<oFireFrog>(),        HALL, nextTo,    DeathBy::FireFrog,    KillOf::FireFrog,    &Tallies::firefrogs,    kindOf<oFireFrogBomb>()},
        {kindOf<oZombie>(),          HALL, floor,     DeathBy::Zombie,      KillOf::Zombie,      &Tallies::zombies,      kindOf<oSkull>()},
        {kindOf<oVampire>(),         HALL, floor,     DeathBy::Vampire,     KillOf::Vampire,     &Tallies::vampires,     kindOf<oCapePickup>()},
        {kindOf<oManTrap>(),         HALL, nextTo,    DeathBy::ManTrap,     KillOf::ManTrap,     &Tallies::mantraps,     kindOf<oLeaf>()},
        {kindOf<oPiranha>(),         POOL, {116, 52}, DeathBy::Piranha,     KillOf::Piranha,     &Tallies::piranhas,     kindOf<oBlood>()},
        {kindOf<oDeadFish>(),        POOL, {116, 52}, {},                   KillOf::Piranha,     &Tallies::deadfish,     kindOf<oBone>()},
        {kindOf<oJaws>(),            POOL, {112, 32}, DeathBy::MegaMouth,   KillOf::MegaMouth,   &Tallies::megamouths,   kindOf<oCrate>()},
        {kindOf<oUFO>(),             HALL, {48, 32},  DeathBy::Ufo,         KillOf::Ufo,         &Tallies::ufos,         kindOf<oUFOCrash>()},
        {kindOf<oAlien>(),           HALL, floor,     DeathBy::Alien,       KillOf::Alien,       &Tallies::aliens,       kindOf<oBlood>()},
        {kindOf<oAlienBoss>(),       HALL, {32, 80},  DeathBy::AlienBoss,   KillOf::AlienBoss,   &Tallies::alienbosses,  kindOf<oTreasure>()},
        {kindOf<oGhost>(),           HALL, {0, 0},    DeathBy::Ghost,       {},                  nullptr,                kindOf<oPlayer1>()},
    };
    // clang-format on
}

// The name generator prints each row through PrintTo, so a failure names the creature instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Each, Bestiary, testing::ValuesIn(beasts()), testing::PrintToStringParamName());

}  // namespace
}  // namespace umberlok
