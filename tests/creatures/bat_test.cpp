/*
 * Checks that a bat spawned above and to the left of the player attacks after one step, and that
 * its fatal bite is entered under Bat.
 */
#include "creatures/cave/bat.h"

#include "support/scene.h"

namespace umberlok {

TEST(Bat, WakesWhenThePlayerIsBelowAndBites) {
    Scene scene{R"(
        |######|
        |      |
        |      |
        |    @ |
        |######|)"};
    const auto& bat = spawn<oBat>(16, 16);
    global.plife = 1;

    scene.run();
    EXPECT_EQ(bat.status, oBat::ATTACK);
    ASSERT_TRUE(scene.runUntil([] { return global.plife < 1; }));
    EXPECT_EQ(global.enemyDeaths[DeathBy::Bat], 1);
}

}  // namespace umberlok
