/*
 * Builds small levels and checks how blocks, trees, ice, lava, bones, particles, doors and signs
 * change. A test makes a Scene from a text map of cells 16 pixels wide, sets fields on spawned
 * objects or on the shared global state, and then counts what is left. What destroy() does is read
 * at once where no run comes between. Falling, thawing and drawing need scene.run(), so the frame
 * counts are part of what is tested.
 */
#include "pictures/terrain.h"

#include <algorithm>

#include "creatures/cave/caveman.h"
#include "creatures/cave/skeleton.h"
#include "creatures/temple/magma.h"
#include "support/scene.h"
#include "world/doors.h"
#include "world/effects/particles.h"
#include "world/items/weapons.h"
#include "world/message_sign.h"
#include "world/terrain/blocks.h"
#include "world/terrain/bones.h"
#include "world/terrain/digging.h"
#include "world/terrain/ice.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"
#include "world/terrain/trees.h"
#include "world/traps/spikes.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// Twelve cells wide, so the floor at y 64 ends at x 192. The player starts in the cell at (16,
// 48).
constexpr std::string_view FLAT_GROUND = R"(
    |            |
    |            |
    |            |
    | @          |
    |############|)";

// Commands of other kinds give null from get_if and do not count.
int timesDrawn(const Scene& scene, Picture picture) {
    return static_cast<int>(std::ranges::count_if(scene.session.drawList().commands, [&](const DrawCommand& command) {
        const auto* draw = std::get_if<PictureDraw>(&command);
        return draw && draw->picture == picture;
    }));
}

}  // namespace

TEST(Blocks, LeaveRubbleAndTheGoldThatTheyShow) {
    struct Case {
        const KindInfo& kind;
        Picture picture;
        bool cityOfGold;
        bool cleanDeath;
        int rubble, chunks, nuggets;
    };
    const Case cases[]{
        {kindOf<oBrick>(), sBrickGold, false, false, 3, 3, 0},
        {kindOf<oBrick>(), sCaveUp, false, false, 3, 0, 0},
        {kindOf<oLush>(), sLushGoldBig, false, false, 3, 3, 1},
        {kindOf<oDark>(), sDarkGoldBig, false, true, 0, 0, 0},
        {kindOf<oTemple>(), sGTempleUp, true, false, 3, 3, 1},
        {kindOf<oBlock>(), sBlock, false, false, 3, 0, 0},
        {kindOf<oPushBlock>(), sGoldBlock, true, false, 0, 3, 1},
        {kindOf<oAlienShip>(), sAlienShip, false, true, 3, 0, 0},
    };
    Scene scene{FLAT_GROUND};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture->name);
        // All cases share one scene, so what the last block dropped must go first: the second case
        // expects no chunks after the first has left 3.
        destroyAll<oRubblePiece>();
        destroyAll<oTreasure>();
        global.cityOfGold = each.cityOfGold;
        auto& block = *spawn(each.kind, 96, 0).as<oSolid>();
        block.picture = each.picture;
        block.cleanDeath = each.cleanDeath;
        block.destroy();
        EXPECT_EQ(count<oRubblePiece>(), each.rubble);
        EXPECT_EQ(count<oGoldChunk>(), each.chunks);
        EXPECT_EQ(count<oGoldNugget>(), each.nuggets);
    }
}

TEST(Blocks, AVaultStoneGivesUpItsGemsAndItsFace) {
    Scene scene{FLAT_GROUND};
    global.cityOfGold = true;
    auto& stone = spawn<oXocBlock>(96, 16);
    stone.treasure = "Diamond";
    tiles().add(bgDarkBack, 96, 16, Depth::ON_TERRAIN);

    stone.destroy();
    EXPECT_EQ(count<oDiamond>(), 2);
    EXPECT_TRUE(tiles().all().empty());
}

TEST(Blocks, AFreshHoleIsOutlinedUntilItIsFilled) {
    Scene scene{R"(
        |###|
        |###|
        |###|)"};
    scene.run();
    EXPECT_EQ(timesDrawn(scene, sBrickEdgeLeft), 0);
    EXPECT_EQ(timesDrawn(scene, sBrickEdgeRight), 3);

    findAt<oBrick>(16, 16)->destroy();
    scene.run();
    // The hole adds one left and one right edge; three right edges were there already without it.
    EXPECT_EQ(timesDrawn(scene, sBrickEdgeLeft), 1);
    EXPECT_EQ(timesDrawn(scene, sBrickEdgeRight), 4);
    EXPECT_EQ(timesDrawn(scene, sBrickEdgeBottom), 3 + 2);  // the hole's roof, and its floor upside down

    spawn<oBrick>(16, 16);
    scene.run();
    EXPECT_EQ(timesDrawn(scene, sBrickEdgeLeft), 0);
}

// The brick at x 16 and its spikes stay, but the trim above it goes, so the tile at x 32, where
// nothing was dug, is the one left.
TEST(Digging, TakesTrimAndSpikesButNoInvincibleBlock) {
    Scene scene{R"(
        |^^ |
        |###|)"};
    for (const int x : {0, 16, 32}) tiles().add(bgDarkBack, x, 0, Depth::TRIM);
    findAt<oBrick>(16, 16)->invincible = true;

    digOut(*findAt<oBrick>(0, 16));
    digOut(*findAt<oBrick>(16, 16));
    EXPECT_EQ(count<oBrick>(), 2);
    EXPECT_EQ(Game::only<oSpikes>().x, 16);
    ASSERT_EQ(tiles().all().size(), 1U);
    EXPECT_EQ(tiles().all().front().area.left, 32);
}

TEST(Trees, FallApartWhenTheirGroundGoes) {
    for (const bool dead : {false, true}) {
        Scene scene{FLAT_GROUND};
        global.cemetary = dead;
        for (const int y : {48, 32, 16}) spawn<oTree>(96, y);
        spawn<oTreeBranch>(112, 32);
        spawn<oLeaves>(80, 16);
        spawn<oLeaves>(112, 16);
        scene.run(5);
        ASSERT_EQ(count<oTree>() + count<oPlatform>(), 6);

        // This brick carries the lowest trunk piece, at y 48. Within 4 frames the loss has to
        // travel up to the piece at y 16 and out to the branch and the leaves.
        findAt<oBrick>(96, 64)->destroy();
        scene.run(4);
        EXPECT_EQ(count<oTree>() + count<oPlatform>(), 0);
        EXPECT_EQ(count<oLeaf>(), dead ? 0 : 5);
    }
}

// The ice is all there is under the player. Its picture has changed by frame 5, it is still there
// at frame 29 (5 + 24) and gone at frame 30.
TEST(Ice, ThinIceBearsThePlayerForThirtyFrames) {
    Scene scene{"| @ |"};
    const auto& ice = spawn<oThinIce>(16, 16);
    scene.run(5);
    EXPECT_EQ(ice.picture, sThinIce2);
    scene.run(24);
    EXPECT_TRUE(exists<oThinIce>());
    scene.run();
    EXPECT_FALSE(exists<oThinIce>());
}

TEST(Ice, AThawedCavemanIsStunnedAndBrieflyInvincible) {
    Scene scene{FLAT_GROUND};
    auto& ice = spawn<oIce>(144, 48);
    // An oIce may come with its frozen caveman. Adding one only when there is none leaves exactly
    // one to thaw, which Game::only below relies on.
    if (!exists<oFrozenCaveman>()) spawn<oFrozenCaveman>(144, 48);

    ice.destroy();
    const auto& caveman = Game::only<oCaveman>();
    scene.run(19);
    EXPECT_TRUE(caveman.invincible);
    scene.run();
    EXPECT_FALSE(caveman.invincible);
    EXPECT_EQ(caveman.status, oEnemy::STUNNED);
}

TEST(Lava, SwallowsAStackOfPushBlocksTogether) {
    Scene scene{R"(
        | P |
        | P |
        |#~#|
        |#~#|
        |###|)"};
    const auto& upper = *findAt<oPushBlock>(16, 0);
    const auto& lower = *findAt<oPushBlock>(16, 16);
    scene.run(20);
    const double before = lower.y;
    scene.run(100);
    // The stack sinks 0.05 pixels a frame, 5 in 100. The upper block keeps one cell, 16 pixels,
    // above the lower, give or take one.
    EXPECT_NEAR(lower.y - before, 5, 0.01);
    EXPECT_NEAR(lower.y - upper.y, 16, 1);
}

TEST(Lava, SpurtsOnlyNearThePlayer) {
    Scene scene{R"(
        |@                 |
        |###############~##|)"};
    Game::only<oLava>().spurt = true;
    const auto spurted = [] { return exists<oFlame>() || exists<oMagma>(); };
    // The lava is in column 15, at x 240. With the player at x 0 it stays quiet for 302 frames; at
    // x 8, 232 away, it must spurt within as many.
    scene.player().x = 0;
    EXPECT_FALSE(scene.runUntil(spurted, 302));
    scene.player().x = 8;
    EXPECT_TRUE(scene.runUntil(spurted, 302));
}

TEST(Bones, RiseOnlyWhenThePlayerComesNear) {
    Scene scene{FLAT_GROUND};
    const auto& pile = spawn<oFakeBones>(128, 0);
    scene.run(60);
    ASSERT_FALSE(exists<oSkeleton>());
    EXPECT_EQ(toPixel(pile.y), 48);

    scene.player().x = 80;
    scene.run(10);
    EXPECT_EQ(count<oSkeleton>(), 1);
    EXPECT_FALSE(exists<oFakeBones>());
}

TEST(Particles, AreCappedAndAllComeToAnEnd) {
    Scene scene{FLAT_GROUND};
    scene.run();
    const int before = count<Instance>();
    scrCreateBlood(120, 40, 15);
    scrCreateFlame(120, 40, 3);
    // Three flames are asked for and one appears. The 40 bones, on top of the blood, leave 32
    // oDetritus, the cap.
    EXPECT_EQ(count<oFlame>(), 1);
    for (int i = 0; i < 40; ++i) spawn<oBone>(120, 40);
    EXPECT_EQ(count<oDetritus>(), 32);
    spawn<oFlareSpark>(120, 40);
    burstIntoRubble(250, 40, Rubble::Dark);

    scene.run(100);
    EXPECT_EQ(count<Instance>(), before);
}

TEST(Particles, DarkRubbleOfBothSizesFallsThroughAllButDirtAndStone) {
    Scene scene{FLAT_GROUND};
    spawn<oDark>(96, 16);
    spawn<oBlock>(96, 32);
    for (const KindInfo* kind : {&kindOf<oRubbleDark>(), &kindOf<oRubbleDarkSmall>()}) {
        SCOPED_TRACE(kind->name);
        // The piece starts inside the oDark and must still be falling after 3 frames. After 5
        // more, with the oBlock from y 32 in its way, it is gone and its Ref reads as empty.
        const Ref<Instance> piece = &spawn(*kind, 104, 20);
        scene.run(3);
        ASSERT_TRUE(piece);
        EXPECT_GT(piece->y, 20);
        scene.run(5);
        EXPECT_FALSE(piece);
    }
}

TEST(GoldDoor, OpensToTheHeldSceptreAndTheCrown) {
    Scene scene{FLAT_GROUND};
    spawn<oGoldDoor>(16, 48);
    scene.player().scrHoldItem("Sceptre");
    scene.run(2);
    EXPECT_EQ(shownMessage(), "THE SCEPTRE FITS... / BUT NOTHING IS HAPPENING!");

    // Without the crown the door only speaks. With it, one frame swaps the door for the exit and
    // uses up the sceptre.
    global.hasCrown = true;
    scene.run();
    EXPECT_TRUE(exists<oXGold>());
    EXPECT_FALSE(exists<oGoldDoor>() || exists<oSceptre>() || scene.player().holdItem);
}

TEST(SecretExits, CanBeTaken) {
    for (const bool toMarket : {true, false}) {
        Scene scene{FLAT_GROUND};
        global.currLevel = toMarket ? 5 : 14;
        spawn(toMarket ? kindOf<oXMarket>() : kindOf<oXGold>(), 16, 48);
        scene.run(5);
        scene.hold(Key::Up, 2);
        ASSERT_TRUE(scene.runUntil([] { return !isRoom(rLevel); }));
        EXPECT_EQ(global.genBlackMarket, toMarket);
        EXPECT_EQ(global.cityOfGold, !toMarket);
    }
}

TEST(MessageSign, TeachesWithThePlayersOwnControls) {
    Scene scene{FLAT_GROUND};
    // With no message of its own, a sign takes its lesson from where it stands.
    auto& sign = spawn<oMsgSign>(384, 208);
    global.keyRunVal = 'Q';
    sign.beReadBy(scene.player());
    EXPECT_EQ(shownMessage(), "TO RUN, HOLD X OR Q.");
    EXPECT_EQ(global.messageHighlights, (std::vector{1, 3}));

    global.touchControlsVisibility = 1;
    sign.beReadBy(scene.player());
    EXPECT_EQ(shownMessage(), "TO RUN, HOLD A OR Y.");

    spawn<oMsgSign>(16, 48).message = "KEEP OUT";
    scene.run();
    EXPECT_EQ(shownMessage(), "KEEP OUT");
    EXPECT_TRUE(global.messageHighlights.empty());
}

TEST(MessageSign, EveryLessonFitsTheScreenWithTheLongestKeyNames) {
    Scene scene{FLAT_GROUND};
    global.keyJumpVal = global.keyAttackVal = global.keyItemVal = global.keyRunVal = Key::Right;
    int lessons = 0;
    for (int y = 0; y <= 256; y += CELL) {
        for (int x = 0; x <= 640; x += CELL) {
            spawn<oMsgSign>(x, y).beReadBy(scene.player());
            // A sign without a lesson must leave the message empty; if the previous text stayed,
            // it would be counted as another lesson.
            const std::string shown = shownMessage();
            // find gives npos for a one-line message, so min puts the divide at its end and the
            // second part is 0 long. "THE SCEPTRE FITS... / BUT NOTHING IS HAPPENING!" would
            // divide at 19 and leave 28, of which 3 are the separator.
            const std::size_t divide = std::min(shown.find(" / "), shown.size());
            if (!shown.empty()) ++lessons;
            EXPECT_LE(divide, 40U) << shown;
            EXPECT_LE(shown.size() - divide, 3 + 40U) << shown;
        }
    }
    EXPECT_EQ(lessons, 17);
}

}  // namespace umberlok
