/*
 * Offers bodies to a two-part altar and checks how global.favor decides Kali's answer and gifts,
 * and what wrecking the altar brings. Shrine builds the room, and its offer() drops a stunned
 * caveman from one cell above the altar and returns the message shown once the body is gone.
 * Favor, gift count and belongings live in global, so offerings within a test build on one another
 * unless the test sets favor anew.
 */
#include "creatures/altar.h"

#include "creatures/cave/caveman.h"
#include "creatures/cave/ghost.h"
#include "creatures/cave/spider.h"
#include "creatures/damsel.h"
#include "support/scene.h"
#include "world/items/ball_and_chain.h"
#include "world/items/equipment.h"

namespace umberlok {
namespace {

class Shrine : public Scene {
public:
    // The base initializer builds the map before the body spawns into it. Cells are 16 wide, so
    // the altar halves at x 160 and 176 fill columns 10 and 11 of the row above the floor.
    Shrine()
        : Scene{R"(
            |################|
            |#              #|
            |#              #|
            |#              #|
            |#@             #|
            |################|)"} {
        spawn<oKaliHead>(176, 24);
        buildAltar();
    }

    static void buildAltar() {
        spawn<oSacAltarLeft>(160, 64);
        spawn<oSacAltarRight>(176, 64);
    }

    // Offers a caveman, and tells what Kali says.
    std::string offer(bool alive = true) {
        auto& caveman = spawn<oCaveman>(160, 48);
        caveman.hp = alive ? 1 : 0;
        caveman.stun();
        caveman.makeActive();
        // ASSERT cannot be used in a function that returns a value, so a body that is not taken
        // within 30 steps fails the test but still yields a message.
        EXPECT_TRUE(runUntil([] { return !exists<oCaveman>(); }, 30));
        return shownMessage();
    }
};

}  // namespace

// A live caveman adds 2 and a dead one 1. The thrown damsel then lifts favor from 3 to 15 without
// counting as killed. At -8 the offering is devoured and favor stays put.
TEST(Altar, ValuesEachBody) {
    Shrine shrine;
    shrine.offer();
    EXPECT_EQ(global.favor, 2);
    shrine.offer(false);
    EXPECT_EQ(global.favor, 3);

    spawnFree<oDamsel>(168, 56).status = oDamsel::THROWN;
    shrine.run(25);
    EXPECT_EQ(global.favor, 15);
    EXPECT_TRUE(shownMessage().starts_with("KALI ACCEPTS YOUR SACRIFICE!"));
    EXPECT_EQ(global.damselsKilledTotal, 0);

    global.favor = -8;
    EXPECT_EQ(shrine.offer(), "KALI DEVOURS THE SACRIFICE! / SHE SEEMS VERY ANGRY WITH YOU!");
    EXPECT_EQ(global.favor, -8);
}

TEST(Altar, GivesEachGiftOfTheLadderOnce) {
    struct Rung {
        double favor;
        std::string_view answer;
        int gift;
    };
    Shrine shrine;
    // With these already owned, the gift at 8 is the oMitt.
    global.hasCape = global.hasGloves = global.hasSpectacles = global.hasSpringShoes = true;
    global.hasSpikeShoes = global.hasStickyBombs = global.hasCompass = true;
    for (const Rung& rung : {
             Rung{-1, "SHE SEEMS ANGRY WITH YOU.", 0},
             Rung{0, "SHE HAS FORGIVEN YOU!", 0},
             Rung{7.5, "SHE SEEMS PLEASED WITH YOU.", 0},
             Rung{8, "SHE BESTOWS A GIFT UPON YOU!", 1},
             Rung{15, "SHE SEEMS HAPPY WITH YOU.", 1},
             Rung{16, "SHE BESTOWS A GIFT UPON YOU!", 2},
             Rung{31, "SHE SEEMS VERY HAPPY WITH YOU!", 2},
             Rung{32, "YOUR SATCHEL FEELS VERY FULL NOW!", 3},
             Rung{47, "SHE SEEMS ECSTATIC WITH YOU!", 3},
             Rung{48, "YOU FEEL INVIGORATED!", 4},
             Rung{63, "SHE SEEMS ECSTATIC WITH YOU!", 4},
         }) {
        // A live offering adds 2, so favor starts 2 short: 6 + 2 reaches the rung at 8. Rungs just
        // under a threshold, such as 7.5 and 15, must leave the gift count alone.
        global.favor = rung.favor - 2;
        EXPECT_EQ(shrine.offer(), "KALI ACCEPTS THE SACRIFICE! / " + std::string(rung.answer));
        EXPECT_EQ(global.kaliGift, rung.gift) << rung.favor;
    }
    EXPECT_EQ(count<oItem>(), 2);
    EXPECT_TRUE(exists<oMitt>() && exists<oKapala>());
    EXPECT_EQ(global.itemsStolen, 0);
    EXPECT_EQ(global.bombs, 99);
    // The starting 4 should grow by about 6; 8 to 12 passes.
    EXPECT_NEAR(global.plife, 4 + 6, 2);
}

// 14 + 2 = 16 crosses the thresholds 8 and 16 in one offering: the count jumps from 0 to 2, yet a
// single item appears.
TEST(Altar, LosesForGoodTheGiftsThatHerFavorLeapsOver) {
    Shrine shrine;
    global.favor = 14;
    EXPECT_EQ(shrine.offer(), "KALI ACCEPTS THE SACRIFICE! / SHE BESTOWS A GIFT UPON YOU!");
    EXPECT_EQ(global.kaliGift, 2);
    EXPECT_EQ(count<oItem>(), 1);
    EXPECT_TRUE(exists<oKapala>());

    // With 80 bombs in hand, the gift at 32 is life instead of bombs. The one at 48, reached by 46
    // + 2, is life even with no bombs.
    global.bombs = 80;
    global.favor = 30;
    EXPECT_EQ(shrine.offer(), "KALI ACCEPTS THE SACRIFICE! / YOU FEEL INVIGORATED!");
    EXPECT_EQ(global.kaliGift, 3);
    EXPECT_EQ(global.bombs, 80);
    global.favor = 44;
    EXPECT_EQ(shrine.offer(), "KALI ACCEPTS THE SACRIFICE! / SHE SEEMS ECSTATIC WITH YOU!");
    global.bombs = 0;
    EXPECT_EQ(shrine.offer(), "KALI ACCEPTS THE SACRIFICE! / YOU FEEL INVIGORATED!");
    EXPECT_EQ(global.kaliGift, 4);
    EXPECT_EQ(global.bombs, 0);
}

TEST(Altar, PunishesEachDefilementHarder) {
    Shrine shrine;
    // This is the floor under the right half; losing it must take the left half down too.
    findAt<oSolid>(176, 80)->destroy();
    shrine.run(2);
    EXPECT_FALSE(exists<oSacAltarLeft>());
    EXPECT_EQ(global.favor, -16);
    EXPECT_EQ(count<oSpider>(), 6);

    // Breaking the left half is enough to defile. The second defilement brings the ball, the third
    // darkness and a ghost, the fourth more spiders but no second ghost.
    const auto defile = [] {
        Shrine::buildAltar();
        first<oSacAltarLeft>()->destroy();
    };
    defile();
    EXPECT_TRUE(exists<oBall>());
    EXPECT_FALSE(global.darkLevel);
    defile();
    EXPECT_TRUE(global.darkLevel && exists<oGhost>());
    defile();
    shrine.run();
    EXPECT_EQ(count<oSpider>(), 12);
    EXPECT_EQ(count<oGhost>(), 1);
}

}  // namespace umberlok
