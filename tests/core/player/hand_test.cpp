/*
 * Plays short scenes with simulated key presses and checks what the player's hand does with
 * weapons, bombs, ropes, a rock and the bow. The Hand fixture builds the LEDGE scene and offers
 * key sequences that several tests share, while tests that need more than one scene build their
 * own. A pressed key stays down until it is released and time moves only by frames, so the number
 * of frames run before a check is part of what is tested. Stocks and traits sit in the shared
 * global.
 */
#include "creatures/cave/bat.h"
#include "pictures/items.h"
#include "support/scene.h"
#include "world/effects/explosion.h"
#include "world/effects/psychic.h"
#include "world/effects/shots.h"
#include "world/effects/web.h"
#include "world/items/arrow.h"
#include "world/items/bomb.h"
#include "world/items/breakables.h"
#include "world/items/carried.h"
#include "world/items/containers.h"
#include "world/items/melee.h"
#include "world/items/rope.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/traps/crushers.h"

namespace umberlok {
namespace {

// The player stands at (104, 40), facing right, a few steps from a drop.
constexpr std::string_view LEDGE = R"(
        |                    |
        |                    |
        |      @             |
        |#########           |
        |#########           |
        |####################|)";

class Hand : public testing::Test, public Scene {
protected:
    Hand() : Scene(LEDGE) { run(2); }

    // Leaves the button up for a frame, so that the next press is a new one.
    void click(int key) {
        tap(key);
        run();
    }

    // Down goes first and stays for two frames, so that the attack finds the player already
    // ducking. In that posture the button picks up or sets down instead of striking.
    void duckAndAttack() {
        press(Key::Down);
        run(2);
        tap(Key::Attack);
        release(Key::Down);
        run();
    }

    // Returns with Attack still down, so the draw goes on with the frames a test runs afterwards,
    // and the arrow flies only when the button is released.
    void drawBow(int frames) {
        global.arrows = 2;
        player().scrHoldItem("Bow");
        press(Key::Attack);
        run(frames);
    }
};

}  // namespace

TEST_F(Hand, AWhipStrikesBehindAndThenInFront) {
    std::string seen;
    tap(Key::Attack);
    for (int i = 0; i < 12; ++i) {
        run();
        // One letter a frame. The expected string reads as three frames of whip behind, one with
        // neither, six in front and then none.
        seen += exists<oWhip>() ? 'F' : exists<oWhipPre>() ? 'b' : '.';
    }
    EXPECT_EQ(seen, "bbb.FFFFFF..");
    EXPECT_EQ(timesHeard(sndWhip), 1);
}

// The jump pressed during the swing must be ignored. The block at (112, 32) fills the cell before
// the player and has to go, while the floor right beneath it must stay.
TEST_F(Hand, AMattockSwingIsOneBlowThatDigsOneBlock) {
    for (const bool tunnelMan : {false, true}) {
        global.isTunnelMan = tunnelMan;
        player().scrHoldItem(tunnelMan ? "" : "Mattock");
        const Ref<oBlock> wall = &spawn<oBlock>(112, 32);
        click(Key::Attack);
        click(Key::Jump);
        run(20);
        EXPECT_FALSE(wall);
        EXPECT_TRUE(solidAt(120, 56));
        EXPECT_EQ(timesHeard(sndWhip), tunnelMan ? 2 : 1);
    }
    EXPECT_EQ(timesHeard(sndJump), 0);
}

TEST_F(Hand, AMattockBreaksInTheEndAndLeavesOnlyItsHead) {
    player().scrHoldItem("Mattock");
    // A swing digs the block away, so the next one needs a new block. The limit of 200 ends the
    // loop if the mattock never breaks.
    for (int swings = 0; swings < 200 && !exists<oMattockHead>(); ++swings) {
        spawn<oBlock>(112, 32);
        tap(Key::Attack);
        run(12);
    }
    EXPECT_TRUE(exists<oMattockHead>());
    EXPECT_FALSE(exists<oMattock>() || player().holdItem);
}

TEST_F(Hand, PicksUpOnlyWhenDuckingAndThrowsByTheKeysHeld) {
    auto& rock = spawn<oRock>(106, 44);
    hold({Key::Attack}, 1);
    run(12);
    EXPECT_FALSE(player().holdItem);
    duckAndAttack();
    ASSERT_EQ(player().holdItem, &rock);

    // The rock takes its own step in the same frame, and so has gained gravity once.
    struct Case {
        int key;
        bool mitt;
        Point speed;
    };
    // The 'Q' rows throw without Up. The second number is the take-off speed plus one frame of
    // gravity, 0.6 normally and 0.1 with the mitt, so a plain throw shows -3 + 0.6.
    for (const Case& c :
         {Case{'Q', false, {8, -3 + 0.6}}, {Key::Up, false, {8, -9 + 0.6}}, {'Q', true, {14, -0.4 + 0.1}}}) {
        global.hasMitt = c.mitt;
        player().take(rock);
        run(2);
        hold({c.key, Key::Attack}, 1);
        EXPECT_EQ((Point{rock.xVel, rock.yVel}), c.speed);
        EXPECT_EQ(player().pickupItemType, "");
    }
}

// A bomb or rope in the hand is already off the stock, so bombs reads 3. The next press puts it
// back, and after a full round the two stocks make 4 + 4 = 8 again.
TEST_F(Hand, TheItemButtonCyclesWithoutLosingOrBreakingAnything) {
    player().scrHoldItem("Jar");
    click(Key::Item);
    EXPECT_TRUE(player().holding<oBomb>());
    EXPECT_EQ(global.bombs, 3);
    click(Key::Item);
    EXPECT_TRUE(player().holding<oRopeThrow>());
    EXPECT_EQ(global.rope, 3);
    click(Key::Item);
    EXPECT_TRUE(player().holding<oJar>());
    EXPECT_EQ(global.bombs + global.rope, 8);
    EXPECT_EQ(count<oItem>(), 1);
    EXPECT_EQ(timesHeard(sndBreak), 0);
}

TEST_F(Hand, TheMainItemComesBackOnceHoweverTheBombLeaves) {
    player().scrHoldItem("Machete");
    click(Key::Item);
    click(Key::Attack);
    EXPECT_EQ(player().holdItem->picture, sBombArmed);
    click(Key::Attack);
    EXPECT_TRUE(player().holding<oMachete>());

    click(Key::Item);
    player().holdItem->destroy();
    EXPECT_TRUE(player().holding<oMachete>());

    // With the main item itself gone, three presses lead once round the cycle, and a leftover
    // memory of the machete would show up as a new one.
    player().holdItem->destroy();
    click(Key::Item);
    click(Key::Item);
    click(Key::Item);
    EXPECT_FALSE(exists<oMachete>());
}

TEST_F(Hand, AWeaponKnockedAwayInMidSwingShowsAgain) {
    player().scrHoldItem("Machete");
    tap(Key::Attack);
    ASSERT_FALSE(only<oMachete>().visible);
    player().scrDropItem(1, -1);
    EXPECT_TRUE(only<oMachete>().visible);
    EXPECT_FALSE(only<oMachete>().held);
}

TEST_F(Hand, TeeteringDropsTheBombAndThenTheMainItem) {
    player().scrHoldItem("Machete");
    click(Key::Item);
    // The floor ends at 144, four pixels behind the player now. The bomb stays for 31 frames, goes
    // in the 32nd, and the machete follows it in the very next frame.
    player().x = 148;
    run(31);
    EXPECT_TRUE(player().holding<oBomb>());
    run();
    EXPECT_TRUE(player().holding<oMachete>());
    run();
    EXPECT_FALSE(player().holdItem);
}

TEST_F(Hand, AShotgunKicksAndMustCoolDownAndCanBeSetDown) {
    player().scrHoldItem("Shotgun");
    tap(Key::Attack);
    EXPECT_EQ(count<oBullet>(), 6);
    EXPECT_EQ(player().xVel, -3);
    run(38);
    click(Key::Attack);
    EXPECT_EQ(timesHeard(sndShotgun), 1);
    duckAndAttack();
    EXPECT_FALSE(player().holdItem);
    EXPECT_EQ(timesHeard(sndShotgun), 1);
    EXPECT_EQ(global.plife, 4);
}

TEST_F(Hand, TheLightGunsFireOneShotAheadEveryTwentyFrames) {
    const struct {
        std::string_view type;
        const KindInfo& shot;
        Sound sound;
        double recoil;
    } guns[]{{"Pistol", kindOf<oBullet>(), sndShotgun, -1},
             {"Web Cannon", kindOf<oWebBall>(), sndShotgun, -1},
             {"Sceptre", kindOf<oPsychicWaveP>(), sndPsychic, 0}};
    for (const auto& gun : guns) {
        SCOPED_TRACE(gun.type);
        const int heard = timesHeard(gun.sound);
        player().scrHoldItem(gun.type);
        tap(Key::Attack);
        ASSERT_EQ(query::count(gun.shot), 1);
        EXPECT_GE(query::first(gun.shot)->as<Body>()->xVel, 6);
        EXPECT_EQ(player().xVel, gun.recoil);
        // A tap takes one frame, so the first click presses in frame 18 after the shot and is
        // refused, and the second presses in frame 20 and fires.
        run(17);
        click(Key::Attack);
        EXPECT_EQ(timesHeard(gun.sound), heard + 1);
        click(Key::Attack);
        EXPECT_EQ(timesHeard(gun.sound), heard + 2);
        run(20);
    }
    EXPECT_EQ(global.plife, 4);
}

TEST_F(Hand, TheTeleporterWaitsForTheCooldownAndRemovesOneCreature) {
    player().scrHoldItem("Teleporter");
    player().firing = 3;
    click(Key::Attack);
    EXPECT_EQ(player().x, 104);
    // One bat in each cell from the fourth to the eighth ahead. Wherever in that stretch the
    // player lands, one of the five is met and four remain.
    for (int cells = 4; cells <= 8; ++cells) spawn<oBat>(96 + 16 * cells, 32);
    tap(Key::Attack);
    EXPECT_GE(player().x, 168);
    EXPECT_EQ(count<oBat>(), 4);
}

TEST_F(Hand, TheBowShootsAsHardAsItWasDrawn) {
    // Bomb is pressed too early here, so the arrow stays a plain one. The 20 frames and two more
    // of the click make the speed 1 + 22 * 0.2 = 5.4.
    drawBow(20);
    click(Key::Bomb);
    EXPECT_EQ(player().holdArrow, oPlayer1::ARROW_NORM);
    release(Key::Attack);
    run();
    EXPECT_NEAR(only<oArrow>().xVel, 1 + 22 * 0.2, 1e-9);
    EXPECT_EQ(global.arrows, 1);
}

TEST_F(Hand, ABombArrowLoosedAtTheLastMomentStillGoesOff) {
    drawBow(61);
    tap(Key::Bomb);
    // The bomb press and these 79 frames make 80. The arrow is loosed in the 81st and explodes in
    // the 82nd, so the shot does not start the fuse anew.
    run(79);
    ASSERT_EQ(player().holdArrow, oPlayer1::ARROW_BOMB);
    release(Key::Attack);
    run();
    EXPECT_FALSE(exists<oExplosion>());
    run();
    EXPECT_TRUE(exists<oExplosion>());
}

TEST_F(Hand, ABombArrowGoesWithItsBow) {
    drawBow(61);
    tap(Key::Bomb);
    only<oBow>().destroy();
    // Longer than the 82 frames a bomb arrow takes above, so one that outlived its bow would have
    // gone off by now.
    run(90);
    EXPECT_FALSE(player().bowArmed);
    EXPECT_EQ(global.plife, 4);
}

// However the hand is emptied, what was in it lies loose and in sight, and a drawn bow goes slack with its arrow.
TEST(LettingGo, LeavesNothingHalfHeld) {
    struct Harm {
        const char* name;
        void (*strike)(oPlayer1&);
        bool shoots;  // a drawn bow knocked out of the hand looses its arrow
    };
    const Harm harms[]{
        {"smash trap", [](oPlayer1& player) { spawn<oSmashTrap>(player.x - 8, player.y - 8); }, false},
        {"pit", [](oPlayer1& player) { player.y = room().height + 17; }, false},
        {"arrow", [](oPlayer1& player) { spawn<oArrow>(player.x - 8, player.y).xVel = 5; }, true},
    };
    for (const Harm& harm : harms) {
        for (const bool bow : {true, false}) {
            SCOPED_TRACE(std::string(harm.name) + (bow ? " with a drawn bow" : " in mid-swing"));
            Scene scene{LEDGE};
            scene.run(2);
            auto& player = scene.player();
            global.arrows = 2;
            player.scrHoldItem(bow ? "Bow" : "Machete");
            const Ref<Carryable> thing = player.holdItem;
            if (bow) {
                scene.press(Key::Attack);
                scene.run(61);
                scene.tap(Key::Bomb);
                ASSERT_EQ(player.holdArrow, oPlayer1::ARROW_BOMB);
            } else {
                scene.tap(Key::Attack);
                ASSERT_FALSE(thing->visible);
            }
            harm.strike(player);
            scene.run();
            ASSERT_TRUE(thing);
            EXPECT_TRUE(thing->visible && !thing->held);
            EXPECT_FALSE(player.holdItem);
            EXPECT_EQ(player.pickupItemType, "");
            EXPECT_FALSE(player.bowArmed);
            EXPECT_EQ(player.holdArrow, oPlayer1::NO_ARROW);
            // Only the drawn bow knocked away by an arrow spends one of the two. In the other
            // cases both must still be counted.
            EXPECT_EQ(global.arrows, bow && harm.shoots ? 1 : 2);
        }
    }
}

// While the player lowers itself over an edge the controller rests, and a press must not go on acting meanwhile.
TEST(Pressing, ActsOnceWhileThePlayerLowersItselfOverAnEdge) {
    const auto crawlToTheEdge = [](Scene& scene) {
        scene.run(2);
        scene.press(Key::Down);
        scene.press(Key::Right);
    };
    // The rehearsal counts the frames until the lowering begins, so that the real scene can press
    // Item in exactly that frame. It relies on equal input giving equal frames.
    int crawl = 1;
    {
        Scene rehearsal{LEDGE};
        crawlToTheEdge(rehearsal);
        for (rehearsal.run(); rehearsal.player().state != oPlayer1::DUCKTOHANG; rehearsal.run()) {
            ASSERT_LT(++crawl, 300);
        }
    }
    Scene scene{LEDGE};
    crawlToTheEdge(scene);
    // One frame fewer than counted, because tap runs the last one itself.
    scene.run(crawl - 1);
    scene.tap(Key::Item);
    ASSERT_EQ(scene.player().state, oPlayer1::DUCKTOHANG);
    ASSERT_TRUE(scene.runUntil([&] { return scene.player().state != oPlayer1::DUCKTOHANG; }));
    // One step of the cycle gives the bomb. A press that went on acting would put it back and take
    // a rope.
    EXPECT_TRUE(scene.player().holding<oBomb>());
    EXPECT_EQ(global.bombs, 3);
    EXPECT_EQ(global.rope, 4);
}

TEST_F(Hand, ARopeIsLaidOnlyWhereItCanDrop) {
    hold({Key::Down, Key::Rope}, 1);
    EXPECT_EQ(global.rope, 4);
    // From here the edge at 144 is within reach, and the rope hangs in the middle of the first
    // open column, 144 + 8 = 152.
    player().x = 132;
    run();
    hold({Key::Down, Key::Rope}, 1);
    EXPECT_EQ(global.rope, 3);
    EXPECT_EQ(only<oRopeTop>().x, 152);
}

TEST_F(Hand, AChestUsesUpThePressButNotOfAStunnedPlayer) {
    press(Key::Up);
    run();
    // Knocked down in the frame of the press, the player finds a chest under the body in the next one.
    spawn<oArrow>(96, 40).xVel = 5;
    tap(Key::Attack);
    ASSERT_TRUE(player().stunned);
    auto& passed = spawn<oChest>(player().x, player().y);
    run();
    EXPECT_EQ(passed.picture, sChest);
    passed.destroy();

    ASSERT_TRUE(runUntil([&] { return !player().stunned; }));
    const auto& chest = spawn<oChest>(player().x, player().y);
    run();
    global.currLevel = 0;  // where no chest is trapped
    click(Key::Attack);
    EXPECT_EQ(chest.picture, sChestOpen);
    EXPECT_FALSE(player().whipping);
    click(Key::Attack);
    EXPECT_TRUE(player().whipping);
    EXPECT_EQ(global.totalChests, 1);
}

}  // namespace umberlok
