/*
 * Checks the damsel's calls for help, her rescue and her deaths in one small cave with an exit at
 * the left and a spike pit and a lava shaft at the right. The loops build a new Scene per case and
 * rely on it to start the tallies in global afresh.
 */
#include "creatures/damsel.h"

#include "support/scene.h"

namespace umberlok {
namespace {

constexpr std::string_view CAVE = R"(
    |############|
    |#          #|
    |#          #|
    |#E   @     #|
    |#######^#~##|
    |#########~##|
    |############|)";

}  // namespace

TEST(Damsel, CallsForHelpOnceInAWhile) {
    Scene scene{CAVE};
    spawnFree<oDamsel>(56, 56);
    // The wait must run out: no call in the first 200 steps, then exactly one within the next 30.
    EXPECT_FALSE(scene.runUntil(exists<oYellHelp>, 200));
    scene.run(30);
    EXPECT_EQ(count<oYellHelp>(), 1);
    EXPECT_EQ(scene.timesHeard(sndDamsel), 1);
}

TEST(Damsel, IsSavedOnceWhetherSheRunsOutOrIsCarried) {
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried);
        Scene scene{CAVE};
        auto& damsel = spawnFree<oDamsel>(88, 56);
        if (carried) {
            // Crouching first lets the next step's attack key pick her up, as she lies where the
            // player stands. Walking left then brings both to the exit in column 1.
            scene.hold(Key::Down, 5);
            scene.hold({Key::Down, Key::Attack}, 1);
            ASSERT_TRUE(damsel.held);
            scene.hold(Key::Left, 90);
            EXPECT_FALSE(scene.player().holdItem);
        } else {
            damsel.status = oDamsel::THROWN;
            damsel.counter = 10;
            ASSERT_TRUE(scene.runUntil([] { return !exists<oDamsel>(); }));
        }
        EXPECT_EQ(global.damsels, 1);
        EXPECT_EQ(global.xdamsels, 1);
        EXPECT_EQ(global.damselsSavedTotal, 1);
    }
}

TEST(Damsel, CountsAsThePlayersKillUnlessATrapTookHer) {
    struct Case {
        std::string_view cause;
        Point at;
        int hp;
        int kills;
    };
    // The rock case starts her inside solid ground, at column 3, row 5. The last two drop her from
    // the top row into column 7 (120 / 16) and column 9 (152 / 16). Her death enters the total in
    // all four, but the player's kills only in the first two.
    for (const Case& each : {Case{"wounds", {56, 56}, 0, 1}, Case{"rock", {56, 88}, 4, 1},
                             Case{"spikes", {120, 24}, 4, 0}, Case{"lava", {152, 24}, 4, 0}}) {
        SCOPED_TRACE(each.cause);
        Scene scene{CAVE};
        spawnFree<oDamsel>(each.at.x, each.at.y).hp = each.hp;
        scene.run(60);
        EXPECT_EQ(global.damselsKilledTotal, 1);
        EXPECT_EQ(global.damselsKilled, each.kills);
        EXPECT_EQ(global.kills, each.kills);
    }
}

}  // namespace umberlok
